#pragma once
// A few threads that decode pictures, in the order asked, each job's result as a future. Few on
// purpose: a picture being decoded holds its file's full size in memory, and a thread per
// picture (a scene asks for forty at once) held them all at the same time, a peak of tens of
// megabytes for pictures that end smaller. The workers finish every job asked before they go.
//
// A page without threads has no workers: its jobs run when their result is first asked for.
#include <condition_variable>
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
    explicit DecodeWorkers(int threads);
    ~DecodeWorkers();
    DecodeWorkers(const DecodeWorkers&) = delete;
    DecodeWorkers& operator=(const DecodeWorkers&) = delete;

    template <typename Result>
    std::future<Result> submit(std::function<Result()> job) {
        if (threads_.empty()) return std::async(std::launch::deferred, std::move(job));
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        push([task] { (*task)(); });
        return result;
    }

private:
    void push(std::function<void()> job);
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace nestling
