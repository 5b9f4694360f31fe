#pragma once
// A no-argument notification a behaviour raises for whoever listens (a draggable's press, move
// and release). Listeners run in the order they subscribed.
#include <functional>
#include <utility>
#include <vector>

namespace nestling {

class Notification {
public:
    void subscribe(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void raise() const {
        for (const auto& fn : listeners_) fn();
    }

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace nestling
