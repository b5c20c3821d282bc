/*
 * Shares out indices through one atomic counter, so no index is worked twice.
 */
#include "tools/assetgen/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void runInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < count; i = next++)
            work(i);
    };
    // hardware_concurrency() may return 0 when unknown; the clamp then leaves just the calling
    // thread.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool)
        t.join();
}
