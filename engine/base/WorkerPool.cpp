#include "engine/base/WorkerPool.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace eng {
namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreadsAvailable = false;
#else
constexpr bool kThreadsAvailable = true;
#endif

enum Phase : int { kQueued, kRunning, kDone };

// A thread that just finished a job, or waits for one about to finish, first keeps looking for a
// while (a few hundred microseconds at most) before it sleeps: loading gives out many short jobs
// in a row, and a sleeping thread takes longer to wake than such a job takes.
constexpr int kSpinRounds = 10000;

void pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#else
    std::this_thread::yield();
#endif
}

// States a forked child left behind: kept reachable, never touched again.
std::vector<void*>& abandonedStates() {
    static std::vector<void*> states;
    return states;
}

}  // namespace

class WorkerPool::Task {
  public:
    explicit Task(std::function<void()> work) : work_(std::move(work)) {}

    // True when this call claimed the task and ran it.
    bool runIfQueued() {
        int expected = kQueued;
        if (!phase_.compare_exchange_strong(expected, kRunning))
            return false;
        work_();
        work_ = nullptr;
        phase_.store(kDone);
        phase_.notify_all();
        return true;
    }
    void cancelIfQueued() {
        int expected = kQueued;
        if (phase_.compare_exchange_strong(expected, kDone)) {
            work_ = nullptr;
            phase_.notify_all();
        }
    }
    void waitUntilDone() {
        for (int i = 0; i < kSpinRounds; ++i) {
            if (phase_.load() == kDone)
                return;
            pause();
        }
        for (int p = phase_.load(); p != kDone; p = phase_.load())
            phase_.wait(p);
    }

  private:
    std::function<void()> work_;
    std::atomic<int> phase_{kQueued};
};

struct WorkerPool::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<Task>> queue;
    std::atomic<size_t> queued{0};
    // Threads looking for a job without sleeping: a job queued meanwhile needs no wake-up call.
    std::atomic<int> spinning{0};
    std::vector<std::thread> threads;
    std::atomic<bool> stopping{false};
    int wanted = defaultThreadCount();
    pid_t owner = getpid();

    void startThreads() {
        while (int(threads.size()) < wanted)
            threads.emplace_back([this] { work(); });
    }
    std::shared_ptr<Task> popLocked() {
        std::shared_ptr<Task> task = std::move(queue.front());
        queue.pop_front();
        queued.fetch_sub(1);
        return task;
    }
    std::shared_ptr<Task> tryPop() {
        std::lock_guard lock(mutex);
        return queue.empty() ? nullptr : popLocked();
    }
    void work() {
        for (;;) {
            std::shared_ptr<Task> task = tryPop();
            if (!task) {
                spinning.fetch_add(1);
                for (int i = 0; i < kSpinRounds && !task && !stopping; ++i) {
                    if (queued.load(std::memory_order_relaxed) != 0)
                        task = tryPop();
                    else
                        pause();
                }
                spinning.fetch_sub(1);
            }
            if (!task) {
                // A job queued just as this thread stopped looking may wait for its waiter,
                // who runs it: nothing is lost.
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
                if (stopping)
                    return;
                task = popLocked();
            }
            task->runIfQueued();
        }
    }
    void stopThreads() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& t : threads)
            t.join();
        threads.clear();
        stopping = false;
    }
};

WorkerPool& WorkerPool::shared() {
    static WorkerPool pool;
    return pool;
}

WorkerPool::WorkerPool() : state_(std::make_unique<State>()) {}

WorkerPool::~WorkerPool() {
    // Jobs still queued are left: whoever holds them runs them when it waits.
    if (state_->owner == getpid())
        state_->stopThreads();
    else
        abandonedStates().push_back(state_.release());
}

WorkerPool::State& WorkerPool::state() {
    // A forked child has none of its parent's threads, and a lock a thread held at the fork
    // stays locked: the child starts afresh, leaving the copied state untouched.
    if (state_->owner != getpid()) {
        int wanted = state_->wanted;
        abandonedStates().push_back(state_.release());
        state_ = std::make_unique<State>();
        state_->wanted = wanted;
    }
    return *state_;
}

std::shared_ptr<WorkerPool::Task> WorkerPool::submit(std::function<void()> work) {
    auto task = std::make_shared<Task>(std::move(work));
    State& s = state();
    if (s.wanted == 0)
        return task;  // run by its waiter
    {
        std::lock_guard lock(s.mutex);
        s.startThreads();
        s.queue.push_back(task);
        s.queued.fetch_add(1);
    }
    if (s.spinning.load() == 0)
        s.wake.notify_one();
    return task;
}

void WorkerPool::wait(Task& task) {
    if (!task.runIfQueued())
        task.waitUntilDone();
}

void WorkerPool::cancel(Task& task) {
    task.cancelIfQueued();
}

void WorkerPool::setThreadCount(int count) {
    State& s = state();
    s.stopThreads();
    s.wanted = kThreadsAvailable ? std::max(0, count) : 0;
}

int WorkerPool::threadCount() {
    return state().wanted;
}

int WorkerPool::defaultThreadCount() {
    if (!kThreadsAvailable)
        return 0;
    if (const char* wanted = std::getenv("QUORVEL_LOAD_THREADS"); wanted && *wanted) {
        char* end = nullptr;
        long n = std::strtol(wanted, &end, 10);
        if (*end == '\0' && n >= 0 && n <= 64)
            return int(n);
    }
#if defined(QUORVEL_DEFAULT_LOAD_THREADS)
    if (QUORVEL_DEFAULT_LOAD_THREADS >= 0)
        return QUORVEL_DEFAULT_LOAD_THREADS;
#endif
    int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, 8);
}

}  // namespace eng
