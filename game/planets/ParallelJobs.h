#pragma once
// Numbered jobs shared out among a few threads: the planet builds' one way of
// running work in parallel.
#include <cstddef>
#include <functional>

namespace starhop {

class ParallelJobs {
public:
    // The cores this process may run on: the CPU mask it runs under where the
    // system has one (so `taskset -c 0,1` gives 2), else the processor's
    // hardware threads; at least 1.
    static unsigned UsableCores();

    // Runs job(0) .. job(count - 1), each once, on up to `threads` threads,
    // the calling one among them; each thread takes the lowest-numbered job
    // no thread has taken yet. With one thread, or where no thread can be
    // started, the calling thread runs them all in order. A job that throws
    // does not stop the others; the first exception is rethrown here once
    // every job has run.
    static void Run(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job);
};

}  // namespace starhop
