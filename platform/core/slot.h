// Callbacks the engine stores: a comparable key and a guard that ties the call
// to the life of its owner, so a callback can never run on a destroyed object.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace lark {

template <class... Args>
class Slot {
  public:
    Slot() = default;
    // A callback that lives as long as `owner`; `key` tells equal callbacks apart.
    Slot(std::string key, std::weak_ptr<const void> owner, std::function<void(Args...)> fn)
        : key_(std::move(key)), guard_(std::move(owner)), guarded_(true), fn_(std::move(fn)) {}

    // A callback owned by nobody (tests, the engine's own wiring).
    static Slot unguarded(std::string key, std::function<void(Args...)> fn) {
        Slot s;
        s.key_ = std::move(key);
        s.fn_ = std::move(fn);
        return s;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    const std::string& key() const { return key_; }
    bool alive() const { return fn_ && (!guarded_ || !guard_.expired()); }
    const std::weak_ptr<const void>& guard() const { return guard_; }
    bool guarded() const { return guarded_; }

    // Runs the callback when its owner still exists; the owner is kept alive for
    // the length of the call. Returns whether it ran.
    template <class... CallArgs>
    bool operator()(CallArgs&&... args) const {
        if (!fn_) return false;
        if (!guarded_) {
            auto fn = fn_;  // the callback may replace itself while it runs
            fn(std::forward<CallArgs>(args)...);
            return true;
        }
        auto keep = guard_.lock();
        if (!keep) return false;
        auto fn = fn_;
        fn(std::forward<CallArgs>(args)...);
        return true;
    }

    bool sameAs(const Slot& other) const { return key_ == other.key_; }

  private:
    std::string key_;
    std::weak_ptr<const void> guard_;
    bool guarded_ = false;
    std::function<void(Args...)> fn_;
};

namespace detail {
template <class M>
std::string memberKey(const void* owner, M member) {
    std::string key(typeid(M).name());
    key += ':';
    char bytes[sizeof(M)];
    std::memcpy(bytes, &member, sizeof(M));
    key.append(bytes, sizeof(M));
    key += ':';
    key += std::to_string(reinterpret_cast<std::uintptr_t>(owner));
    return key;
}
}  // namespace detail

// slot<Args...>(this, &T::method): a member function as a callback, keyed by
// owner and method so that registering it twice is recognised. The method may
// take the slot's arguments or none.
template <class... Args, class T, class R, class... MArgs>
Slot<Args...> slot(T* owner, R (T::*method)(MArgs...)) {
    std::function<void(Args...)> fn;
    if constexpr (sizeof...(MArgs) == 0) {
        fn = [owner, method](Args...) { (owner->*method)(); };
    } else {
        fn = [owner, method](Args... a) { (owner->*method)(a...); };
    }
    return Slot<Args...>(detail::memberKey(owner, method), owner->weak_from_this(), std::move(fn));
}

// slot<Args...>(owner, "name", lambda): a lambda owned by `owner`.
template <class... Args, class T, class F>
Slot<Args...> slot(const std::shared_ptr<T>& owner, std::string name, F&& fn) {
    return Slot<Args...>(
        std::move(name) + ":" + std::to_string(reinterpret_cast<std::uintptr_t>(owner.get())),
        std::weak_ptr<const void>(owner), std::function<void(Args...)>(std::forward<F>(fn)));
}

template <class... Args, class T, class F>
Slot<Args...> slot(T* owner, std::string name, F&& fn) {
    return Slot<Args...>(
        std::move(name) + ":" + std::to_string(reinterpret_cast<std::uintptr_t>(owner)),
        owner->weak_from_this(), std::function<void(Args...)>(std::forward<F>(fn)));
}

}  // namespace lark
