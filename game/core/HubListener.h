#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace brawler {

// A listener of the event hub: a call taking the posted object. Two listeners are
// equal when they name the same method of the same object. One whose object is a
// game object or a component is never called once that object has been destroyed.
struct HubListener {
    const void* object = nullptr;
    engine::Event<>::Key method{};
    std::function<void(engine::Object*)> call;
    std::weak_ptr<const int> alive{};
    bool tracked = false;

    template <class T>
    static HubListener Of(T* obj, void (T::*m)(engine::Object*)) {
        HubListener l{obj, engine::Event<>::MethodKey(m), [obj, m](engine::Object* arg) { (obj->*m)(arg); }};
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            l.alive = obj->Token();
            l.tracked = true;
        }
        return l;
    }
    bool Gone() const { return tracked && alive.expired(); }
    bool operator==(const HubListener& o) const { return object == o.object && method == o.method && !o.Gone() && !Gone(); }
};

} // namespace brawler
