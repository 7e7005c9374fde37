#include "core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <semaphore>
#include <thread>
#include <vector>

namespace packer {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    static std::counting_semaphore<> idleCores(std::max(1u, std::thread::hardware_concurrency()) - 1);
    std::atomic<size_t> next = 0;
    const auto help = [&] {
        const std::shared_ptr<void> giveBack(nullptr, [](void*) { idleCores.release(); });
        for (size_t index = next++; index < count; index = next++) work(index);
    };

    std::vector<std::future<void>> threads;
    for (size_t index = next++; index < count; index = next++) {
        while (next + threads.size() < count && idleCores.try_acquire()) {
            threads.push_back(std::async(std::launch::async, help));
        }
        work(index);
    }
    for (auto& thread : threads) thread.get();
}

}  // namespace packer
