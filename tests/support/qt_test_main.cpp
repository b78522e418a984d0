#include <QCoreApplication>

#include <gtest/gtest.h>

// Processes and sockets need a Qt application object; the tests' waits run local event loops.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
