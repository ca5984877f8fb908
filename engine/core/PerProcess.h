#pragma once
#include <cstddef>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Process.h"
#include "engine/core/Ref.h"

namespace engine {

// What a pointer to a member of a class's State says: the State and the member's type.
template <auto Member>
struct StateMember;
template <class S, class T, T S::*Member>
struct StateMember<Member> {
    using State = S;
    using Type = T;
};

// The public face of one member of a class's State: its shared instance, its static
// event, a flag of the run. Every class keeps what belongs to the run in a State of
// its own (a struct nested in the class, found as Process::Current().Get<State>());
// a handle names one member of it, so others can reach it as Class::Member. The
// State's type is the key, so two classes can never share a value, and a handle
// holds nothing: each use finds the value in the current process, and a restart
// leaves none of the old values behind.
template <auto Member, class T = typename StateMember<Member>::Type>
class PerProcess {
public:
    T& Value() const { return Process::Current().Get<typename StateMember<Member>::State>().*Member; }
    operator T&() const { return Value(); }
    T& operator*() const { return Value(); }
    const PerProcess& operator=(T v) const {
        Value() = std::move(v);
        return *this;
    }
};

// A shared instance: reads as the reference it holds.
template <auto Member, class U>
class PerProcess<Member, Ref<U>> {
public:
    Ref<U>& Value() const { return Process::Current().Get<typename StateMember<Member>::State>().*Member; }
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
};

// A static event: reads as the event.
template <auto Member, class... Args>
class PerProcess<Member, Event<Args...>> {
public:
    using EventType = Event<Args...>;
    EventType& Value() const { return Process::Current().Get<typename StateMember<Member>::State>().*Member; }
    operator EventType&() const { return Value(); }
    template <class... P>
    decltype(auto) Add(P&&... p) const { return Value().Add(std::forward<P>(p)...); }
    template <class... P>
    void Remove(P&&... p) const { Value().Remove(std::forward<P>(p)...); }
    void RemoveAll(const void* owner) const { Value().RemoveAll(owner); }
    [[nodiscard]] Subscription Subscribe(typename EventType::Function fn) const { return Value().Subscribe(std::move(fn)); }
    void Invoke(Args... args) const { Value().Invoke(args...); }
    std::size_t Count() const { return Value().Count(); }
};

} // namespace engine
