#pragma once
// A weak handle to an engine-owned thing (object, component, behaviour). It reads as empty
// once its owner is gone, so static `instance` fields and references kept across frames can
// always be checked instead of dangling.
#include <memory>

namespace nestling {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    Ref(const std::shared_ptr<U>& p) : p_(p) {}
    template <class U>
    Ref(const Ref<U>& other) : p_(other.weak()) {}

    // The pointee, or nullptr when it was never set or has been destroyed.
    T* get() const { return p_.lock().get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !p_.expired(); }
    void reset() { p_.reset(); }

    const std::weak_ptr<T>& weak() const { return p_; }
    friend bool operator==(const Ref& a, const Ref& b) {
        return !a.p_.owner_before(b.p_) && !b.p_.owner_before(a.p_);
    }

private:
    std::weak_ptr<T> p_;
};

}  // namespace nestling
