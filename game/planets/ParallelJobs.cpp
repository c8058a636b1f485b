/*
 * Shares numbered jobs out through one atomic counter: each thread, the caller included, claims
 * the next index until the count is passed. The counter, the exception slot and its mutex live on
 * the caller's stack, so the helpers are joined before Run returns or rethrows.
 */
#include "game/planets/ParallelJobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#define STARHOP_CPU_MASK 1
#endif

namespace starhop {

unsigned ParallelJobs::UsableCores() {
#ifdef STARHOP_CPU_MASK
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) == 0) return std::max(1, CPU_COUNT(&mask));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

void ParallelJobs::Run(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failureMutex);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    // The caller is one of the threads, so 10 jobs on 4 threads start 3 helpers. With no jobs the
    // sum is 0 - 0, since taking 1 away would wrap round to a huge unsigned number.
    const std::size_t helpers = std::min<std::size_t>(count, std::max(1u, threads)) - (count > 0 ? 1 : 0);
    std::vector<std::thread> started;
    started.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t) {
        try {
            started.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running share the rest
        }
    }
    work();
    for (std::thread& thread : started) thread.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace starhop
