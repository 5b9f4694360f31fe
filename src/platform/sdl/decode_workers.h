#pragma once
// A few threads that decode pictures, in the order asked, each job's result as a future. Few on
// purpose: a picture being decoded holds its file's full size in memory, and a thread per
// picture (a scene asks for forty at once) held them all at the same time, a peak of tens of
// megabytes for pictures that end smaller. A worker starts when there is work and ends when
// there is none, so a screen that is not changing scenes runs on the main thread alone. The
// workers finish every job asked before they go.
//
// A page without threads has no workers: its jobs run when their result is first asked for.
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace nestling {

class DecodeWorkers {
public:
    explicit DecodeWorkers(int most) : most_(most) {}
    ~DecodeWorkers();
    DecodeWorkers(const DecodeWorkers&) = delete;
    DecodeWorkers& operator=(const DecodeWorkers&) = delete;

    template <typename Result>
    std::future<Result> submit(std::function<Result()> job) {
        if (most_ == 0) return std::async(std::launch::deferred, std::move(job));
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        push([task] { (*task)(); });
        return result;
    }

private:
    void push(std::function<void()> job);
    void work();

    const int most_;
    std::mutex mutex_;
    std::deque<std::function<void()>> jobs_;
    int running_ = 0;
    std::vector<std::thread> threads_;
    std::vector<std::thread::id> ended_;  // workers that found nothing left to do
};

}  // namespace nestling
