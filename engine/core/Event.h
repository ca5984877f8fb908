#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace engine {

// A multicast event. It starts with a do-nothing listener, so raising it needs no
// check. Listeners are identified by an owner pointer and a key; for member
// functions the key is the method, so a listener built afresh for the same object
// and method matches one added earlier. Invoke walks a copy of the list, so changes
// made during a call take effect from the next one.
template <class... Args>
class Event {
public:
    using Key = std::array<unsigned char, 16>;
    using Function = std::function<void(Args...)>;

    Event() { listeners_.push_back({nullptr, Key{}, [](Args...) {}}); }

    void Add(const void* owner, Function fn, Key key = Key{}) { listeners_.push_back({owner, key, std::move(fn)}); }
    template <class T>
    void Add(T* object, void (T::*method)(Args...)) {
        Add(object, [object, method](Args... args) { (object->*method)(args...); }, MethodKey(method));
    }
    // Removes the first listener equal to (owner, key); nothing when none is.
    void Remove(const void* owner, Key key = Key{}) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (it->owner == owner && owner != nullptr && it->key == key) {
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
        for (const auto& l : copy) l.fn(args...);
    }
    // Listeners besides the built-in do-nothing one.
    std::size_t Count() const { return listeners_.size() - 1; }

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
    };
    std::vector<Listener> listeners_;
};

} // namespace engine
