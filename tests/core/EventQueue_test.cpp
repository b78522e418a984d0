#include "EventQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tq4 {
namespace {

TEST(EventQueue, RunsAtOnceWhenFreeAndInOrderAfterTheLastHold) {
    EventQueue queue;
    std::vector<std::string> done;
    queue.post([&] { done.push_back("subito"); });
    EXPECT_EQ(done, std::vector<std::string>{"subito"});
    {
        auto outer = queue.hold();
        {
            auto inner = queue.hold();
            queue.post([&] { done.push_back("a"); });
        }
        queue.post([&] { done.push_back("b"); });
        EXPECT_EQ(done.size(), 1u) << "still held by the outer hold";
    }
    EXPECT_EQ(done, (std::vector<std::string>{"subito", "a", "b"}));
}

// A handler never starts inside another: what a handler posts, or what arrives while it
// holds the queue (a box, an animation), runs after it and after what was already waiting.
TEST(EventQueue, HandlersNeverNest) {
    EventQueue queue;
    std::vector<std::string> done;
    int inside = 0;
    auto handler = [&](const std::string& name, const std::function<void()>& then) {
        return [&, name, then] {
            EXPECT_EQ(inside++, 0) << name << " started inside another handler";
            done.push_back(name);
            if (then) then();
            --inside;
        };
    };
    {
        auto guard = queue.hold();
        queue.post(handler("uno", [&] {
            queue.post(handler("tre", nullptr));
            auto box = queue.hold();  // a modal box inside the handler
        }));
        queue.post(handler("due", nullptr));
    }
    EXPECT_EQ(done, (std::vector<std::string>{"uno", "due", "tre"}));
    EXPECT_FALSE(queue.busy());
}

TEST(EventQueue, AFailingHandlerIsReportedAndTheNextStillRuns) {
    EventQueue queue;
    int errors = 0;
    bool number = false;
    queue.onError = [&](const std::exception_ptr&) { ++errors; };
    {
        auto held = queue.hold();
        queue.post([] { throw std::runtime_error("rotto"); });
        queue.post([&] { number = true; });
    }
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(number);
    EXPECT_FALSE(queue.busy());
}

}  // namespace
}  // namespace tq4
