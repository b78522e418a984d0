#include <QApplication>

#include <gtest/gtest.h>

// Whole copies of the game, windows included, run offscreen in one process.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
