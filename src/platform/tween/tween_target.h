#pragma once
// What a tween call animates: an object or component given by reference, pointer or Ref. A
// missing one (a null pointer, an empty Ref) makes the call return an empty handle and do
// nothing, like every other effect on a missing object.
#include "platform/core/ref.h"

namespace nestling {

template <class T>
class TweenTarget {
public:
    TweenTarget(T& target) : target_(&target) {}
    TweenTarget(T* target) : target_(target) {}
    TweenTarget(const Ref<T>& target) : target_(target.get()) {}
    T* get() const { return target_; }

private:
    T* target_;
};

}  // namespace nestling
