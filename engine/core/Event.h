#pragma once
#include <algorithm>
#include <array>
#include <cstring>
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace engine {

// A multicast event. It starts with a do-nothing listener, so raising it needs no
// check. Listeners are identified by an owner pointer and a key; for member
// functions the key is the method, so a listener built afresh for the same object
// and method matches one added earlier. Invoke walks a copy of the list, so changes
// made during a call take effect from the next one.
//
// A listener never outlives what it belongs to: one added for a game object or a
// component is skipped (and dropped) once its owner has been destroyed, whether or
// not the owner removed it; one added through Subscribe lives as long as the
// returned subscription.
template <class... Args>
class Event {
public:
    using Key = std::array<unsigned char, 16>;
    using Function = std::function<void(Args...)>;

    Event() { listeners_.push_back({nullptr, Key{}, [](Args...) {}, {}, false}); }

    void Add(const void* owner, Function fn, Key key = Key{}) { Push({owner, key, std::move(fn), {}, false}); }
    void Add(std::nullptr_t, Function fn, Key key = Key{}) { Add(static_cast<const void*>(nullptr), std::move(fn), key); }
    void Add(const Object* owner, Function fn, Key key = Key{}) {
        Push({owner, key, std::move(fn), owner ? owner->Token() : std::weak_ptr<const int>{}, owner != nullptr});
    }
    template <class T>
        requires std::derived_from<T, Object>
    void Add(T* owner, Function fn, Key key = Key{}) {
        Add(static_cast<const Object*>(owner), std::move(fn), key);
    }
    template <class T>
    void Add(T* object, void (T::*method)(Args...)) {
        Add(object, [object, method](Args... args) { (object->*method)(args...); }, MethodKey(method));
    }
    // A listener without an owner, called while the subscription lives.
    [[nodiscard]] Subscription Subscribe(Function fn) {
        Subscription lease;
        Push({nullptr, Key{}, std::move(fn), lease.Token(), true});
        return lease;
    }
    // Removes the first listener equal to (owner, key); nothing when none is.
    void Remove(const void* owner, Key key = Key{}) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (it->owner == owner && owner != nullptr && it->key == key && !it->Gone()) {
                listeners_.erase(it);
                return;
            }
        }
    }
    template <class T>
    void Remove(T* object, void (T::*method)(Args...)) { Remove(object, MethodKey(method)); }
    void RemoveAll(const void* owner) {
        std::erase_if(listeners_, [owner](const Listener& l) { return owner != nullptr && l.owner == owner; });
    }
    void Invoke(Args... args) const {
        const auto copy = listeners_;
        for (const auto& l : copy)
            if (!l.Gone()) l.fn(args...);
    }
    // Listeners besides the built-in do-nothing one whose owner is still there.
    std::size_t Count() const {
        return std::size_t(std::count_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return !l.Gone(); })) - 1;
    }

    template <class M>
    static Key MethodKey(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member pointer too large for a listener key");
        Key k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }

private:
    struct Listener {
        const void* owner;
        Key key;
        Function fn;
        std::weak_ptr<const int> alive;
        bool tracked;
        bool Gone() const { return tracked && alive.expired(); }
    };
    // Listeners whose owner has gone are dropped here rather than in Invoke, which
    // may run while the list is being walked.
    void Push(Listener l) {
        std::erase_if(listeners_, [](const Listener& old) { return old.Gone(); });
        listeners_.push_back(std::move(l));
    }

    std::vector<Listener> listeners_;
};

} // namespace engine
