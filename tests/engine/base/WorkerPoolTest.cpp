#include "engine/base/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "tests/engine/support/LogCapture.h"

namespace {

class WorkerPoolTest : public testing::Test {
  protected:
    void TearDown() override {
        eng::WorkerPool::shared().setThreadCount(eng::WorkerPool::defaultThreadCount());
    }
};

TEST_F(WorkerPoolTest, JobsGiveTheirResultsWithAnyNumberOfThreads) {
    for (int threads : {0, 1, 4}) {
        eng::WorkerPool::shared().setThreadCount(threads);
        std::vector<eng::Job<int>> jobs;
        for (int i = 0; i < 64; ++i)
            jobs.push_back(eng::Job<int>::start([i] { return i * i; }));
        // Taken in reverse: a job no thread has started is run by the one waiting for it.
        for (int i = 63; i >= 0; --i)
            EXPECT_EQ(jobs[size_t(i)].take(), i * i) << threads << " threads";
    }
}

TEST_F(WorkerPoolTest, AJobThatFailsGivesNothingAndADroppedJobNeverRuns) {
    eng::WorkerPool::shared().setThreadCount(1);
    auto failing = eng::Job<int>::start([]() -> int { throw std::runtime_error("no"); });
    EXPECT_FALSE(failing.take().has_value());

    // The one thread is kept busy while a second job waits behind it and is dropped.
    std::atomic<bool> release{false}, ran{false};
    auto busy = eng::Job<int>::start([&release] {
        while (!release)
            std::this_thread::yield();
        return 1;
    });
    {
        auto dropped = eng::Job<int>::start([&ran] {
            ran = true;
            return 2;
        });
    }
    std::atomic<bool> afterRan{false};
    auto after = eng::Job<int>::start([&afterRan] {
        afterRan = true;
        return 3;
    });
    release = true;
    EXPECT_EQ(busy.take(), 1);
    // The thread takes its queue in order: once the job after it ran, the dropped one had its turn.
    while (!afterRan)
        std::this_thread::yield();
    EXPECT_EQ(after.take(), 3);
    EXPECT_FALSE(ran);
}

TEST(ThreadLogCaptureTest, KeepsTheLinesOfItsOwnThreadOnly) {
    eng::test::LogCapture delivered;
    {
        eng::ThreadLogCapture held;
        eng::log("held %d", 1);
        std::thread other([] { eng::log("from another thread"); });
        other.join();
        {
            eng::ThreadLogCapture inner;
            eng::log("inner");
            EXPECT_EQ(inner.lines(), std::vector<std::string>{"inner"});
        }
        EXPECT_EQ(held.lines(), std::vector<std::string>{"held 1"});
    }
    eng::log("after");
    EXPECT_EQ(delivered.lines, (std::vector<std::string>{"from another thread", "after"}));
}

}  // namespace
