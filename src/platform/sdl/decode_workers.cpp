#include "platform/sdl/decode_workers.h"

#include <SDL.h>

#include <algorithm>

namespace nestling {

DecodeWorkers::~DecodeWorkers() {
    std::vector<std::thread> threads;
    {
        const std::lock_guard lock(mutex_);
        threads.swap(threads_);
    }
    for (std::thread& t : threads) t.join();
}

void DecodeWorkers::push(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (running_ == most_) return;  // a running worker takes it
    // Workers that ended have left the lock behind them: joining them waits only for their exit.
    for (auto it = threads_.begin(); it != threads_.end();) {
        if (std::find(ended_.begin(), ended_.end(), it->get_id()) == ended_.end()) {
            ++it;
            continue;
        }
        it->join();
        it = threads_.erase(it);
    }
    ended_.clear();
    ++running_;
    threads_.emplace_back([this] { work(); });
}

void DecodeWorkers::work() {
    for (;;) {
        std::function<void()> job;
        {
            const std::lock_guard lock(mutex_);
            if (jobs_.empty()) {
                // SDL keeps an error buffer per thread it has seen: freed before the thread ends.
                SDL_TLSCleanup();
                --running_;
                ended_.push_back(std::this_thread::get_id());
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace nestling
