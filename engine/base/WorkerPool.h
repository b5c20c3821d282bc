#pragma once

// A few threads for work that touches no engine state (reading and decoding asset files), so a
// scene that needs many of them waits for the slowest one instead of for all in a row.
//
// Results are the same with any number of threads: a job is a pure function of what it was
// given, and whoever waits for a job that no thread has started runs it itself. A build without
// threads (or a machine with one core) runs every job that way, when its result is first needed.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class WorkerPool {
  public:
    class Task;

    static WorkerPool& shared();

    // Queues `work`; the returned task runs it once.
    std::shared_ptr<Task> submit(std::function<void()> work);
    // Runs the task unless it already ran, or waits until the thread running it is done.
    static void wait(Task& task);
    // Takes the task out of the queue when no thread has started it.
    static void cancel(Task& task);

    // How many threads take queued jobs; 0 runs every job in the waiting thread. Set before use
    // or between uses (tests, benchmarks); the threads running stop after their current job.
    void setThreadCount(int count);
    int threadCount();
    // The count a machine gets by default: one thread fewer than its cores, at most eight (or
    // the count the build was configured with), or what the environment's QUORVEL_LOAD_THREADS
    // says (0 to 64).
    static int defaultThreadCount();

    ~WorkerPool();

  private:
    WorkerPool();
    struct State;
    State& state();
    std::unique_ptr<State> state_;
};

// A job's result, filled on whichever thread runs it, handed over by `take`. Dropping a job
// that no thread has started takes it off the queue.
template <class T>
class Job {
  public:
    Job() = default;
    Job(Job&& other) noexcept = default;
    Job& operator=(Job&& other) noexcept {
        if (this != &other) {
            drop();
            task_ = std::move(other.task_);
            result_ = std::move(other.result_);
        }
        return *this;
    }
    ~Job() { drop(); }

    // Starts `work` on the shared pool.
    static Job start(std::function<T()> work) {
        Job job;
        auto result = std::make_shared<std::optional<T>>();
        job.result_ = result;
        job.task_ = WorkerPool::shared().submit([result, work = std::move(work)] {
            try {
                *result = work();
            } catch (...) {
                // Left empty: the one who waits does the work the ordinary way.
            }
        });
        return job;
    }
    // A job whose result is already there.
    static Job ready(T value) {
        Job job;
        job.result_ = std::make_shared<std::optional<T>>(std::move(value));
        return job;
    }
    explicit operator bool() const { return result_ != nullptr; }
    // Waits for the result (running the job here if no thread has started it) and hands it
    // over; empty when the job failed unexpectedly.
    std::optional<T> take() {
        if (task_)
            WorkerPool::wait(*task_);
        std::optional<T> out = std::move(*result_);
        task_.reset();
        result_.reset();
        return out;
    }

  private:
    void drop() {
        if (task_)
            WorkerPool::cancel(*task_);
        task_.reset();
        result_.reset();
    }
    std::shared_ptr<WorkerPool::Task> task_;
    std::shared_ptr<std::optional<T>> result_;
};

}  // namespace eng
