#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace brawler {

// A listener of the event hub: a call taking the posted object. Two listeners are
// equal when they name the same method of the same object.
struct HubListener {
    const void* object = nullptr;
    engine::Event<>::Key method{};
    std::function<void(engine::Object*)> call;

    template <class T>
    static HubListener Of(T* obj, void (T::*m)(engine::Object*)) {
        return {obj, engine::Event<>::MethodKey(m), [obj, m](engine::Object* arg) { (obj->*m)(arg); }};
    }
    bool operator==(const HubListener& o) const { return object == o.object && method == o.method; }
};

} // namespace brawler
