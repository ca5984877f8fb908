#pragma once
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace brawler {

// Base of the catalogue managers: one instance per class, found in the scene or
// created on first use and kept across scene loads. Once an instance has been
// destroyed the class counts as shutting down and none is ever created again.
// T names itself with a static ClassName().
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        if (applicationIsQuitting) {
            engine::Log::Warning(std::string("[Singleton] Instance '") + T::ClassName() +
                                 "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard lock(_lock);
        if (!_instance) {
            auto& world = engine::World::Current();
            const auto found = world.FindObjectsOfType<T>();
            _instance = found.empty() ? nullptr : found.front();
            if (found.size() > 1) {
                engine::Log::Error(
                    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopening the scene might fix it.");
                return _instance.Get();
            }
            if (!_instance) {
                auto& singleton = world.Create(std::string("(singleton) ") + T::ClassName());
                _instance = &singleton.template Add<T>();
                singleton.SetPersistent(true);
                world.FlushAwake();
                engine::Log::Info(std::string("[Singleton] An instance of ") + T::ClassName() +
                                  " is needed in the scene, so '" + singleton.Name() +
                                  "' was created with DontDestroyOnLoad.");
            } else {
                engine::Log::Info("[Singleton] Using instance already created: " + _instance->gameObject().Name());
            }
        }
        return _instance.Get();
    }

    void OnDestroy() override { applicationIsQuitting = true; }

    // A fresh run of the program, for tests.
    static void ResetForTests() {
        applicationIsQuitting = false;
        _instance.Reset();
    }

private:
    static inline engine::Ref<T> _instance;
    static inline std::mutex _lock;
    static inline bool applicationIsQuitting = false;
};

} // namespace brawler
