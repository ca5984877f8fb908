#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Process.h"
#include "engine/core/Ref.h"

namespace engine {

// The text of a PerProcess name, usable as a template argument.
template <std::size_t N>
struct ProcessName {
    constexpr ProcessName(const char (&s)[N]) { std::copy_n(s, N, text); }
    char text[N];
};

// The handle a class declares for a value of its own that belongs to the current
// process: its shared instance, its static event, a flag of the run. The handle
// holds nothing; each use finds the value in Process::Current(), so a restart leaves
// none of the old values behind. The name ("Class::Member") tells the values apart.
template <class T, ProcessName Name>
class PerProcess {
public:
    T& Value() const { return Process::Current().Get<Key>().value; }
    operator T&() const { return Value(); }
    T& operator*() const { return Value(); }
    const PerProcess& operator=(T v) const {
        Value() = std::move(v);
        return *this;
    }

private:
    struct Key {
        T value{};
    };
};

// A shared instance: reads as the reference it holds.
template <class U, ProcessName Name>
class PerProcess<Ref<U>, Name> {
public:
    Ref<U>& Value() const { return Process::Current().Get<Key>().value; }
    operator Ref<U>&() const { return Value(); }
    U* Get() const { return Value().Get(); }
    U* operator->() const { return Get(); }
    U& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const U* p) const { return Get() == p; }
    bool operator==(const Ref<U>& r) const { return Get() == r.Get(); }
    const PerProcess& operator=(Ref<U> r) const {
        Value() = std::move(r);
        return *this;
    }
    void Reset() const { Value().Reset(); }

private:
    struct Key {
        Ref<U> value;
    };
};

// A static event: reads as the event.
template <class... Args, ProcessName Name>
class PerProcess<Event<Args...>, Name> {
public:
    using EventType = Event<Args...>;
    EventType& Value() const { return Process::Current().Get<Key>().value; }
    operator EventType&() const { return Value(); }
    template <class... P>
    decltype(auto) Add(P&&... p) const { return Value().Add(std::forward<P>(p)...); }
    template <class... P>
    void Remove(P&&... p) const { Value().Remove(std::forward<P>(p)...); }
    void RemoveAll(const void* owner) const { Value().RemoveAll(owner); }
    [[nodiscard]] Subscription Subscribe(typename EventType::Function fn) const { return Value().Subscribe(std::move(fn)); }
    void Invoke(Args... args) const { Value().Invoke(args...); }
    std::size_t Count() const { return Value().Count(); }

private:
    struct Key {
        EventType value;
    };
};

} // namespace engine
