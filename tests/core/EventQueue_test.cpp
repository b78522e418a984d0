#include "EventQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tq4 {
namespace {

TEST(EventQueue, RunsAtOnceWhenFreeAndInOrderAfterTheLastHold) {
    EventQueue coda;
    std::vector<std::string> fatto;
    coda.post([&] { fatto.push_back("subito"); });
    EXPECT_EQ(fatto, std::vector<std::string>{"subito"});
    {
        auto esterna = coda.hold();
        {
            auto interna = coda.hold();
            coda.post([&] { fatto.push_back("a"); });
        }
        coda.post([&] { fatto.push_back("b"); });
        EXPECT_EQ(fatto.size(), 1u) << "still held by the outer hold";
    }
    EXPECT_EQ(fatto, (std::vector<std::string>{"subito", "a", "b"}));
}

// A handler never starts inside another: what a handler posts, or what arrives while it
// holds the queue (a box, an animation), runs after it and after what was already waiting.
TEST(EventQueue, HandlersNeverNest) {
    EventQueue coda;
    std::vector<std::string> fatto;
    int dentro = 0;
    auto gestore = [&](const std::string& nome, const std::function<void()>& poi) {
        return [&, nome, poi] {
            EXPECT_EQ(dentro++, 0) << nome << " started inside another handler";
            fatto.push_back(nome);
            if (poi) poi();
            --dentro;
        };
    };
    {
        auto mossa = coda.hold();
        coda.post(gestore("uno", [&] {
            coda.post(gestore("tre", nullptr));
            auto box = coda.hold();  // a modal box inside the handler
        }));
        coda.post(gestore("due", nullptr));
    }
    EXPECT_EQ(fatto, (std::vector<std::string>{"uno", "due", "tre"}));
    EXPECT_FALSE(coda.busy());
}

TEST(EventQueue, AFailingHandlerIsReportedAndTheNextStillRuns) {
    EventQueue coda;
    int errori = 0;
    bool secondo = false;
    coda.on_error = [&](const std::exception_ptr&) { ++errori; };
    {
        auto tenuta = coda.hold();
        coda.post([] { throw std::runtime_error("rotto"); });
        coda.post([&] { secondo = true; });
    }
    EXPECT_EQ(errori, 1);
    EXPECT_TRUE(secondo);
    EXPECT_FALSE(coda.busy());
}

}  // namespace
}  // namespace tq4
