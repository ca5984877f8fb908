#pragma once
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Process.h"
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
        if (S().applicationIsQuitting) {
            engine::Log::Warning(std::string("[Singleton] Instance '") + T::ClassName() +
                                 "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard lock(S()._lock);
        if (!S()._instance) {
            auto& world = engine::World::Current();
            const auto found = world.FindObjectsOfType<T>();
            S()._instance = found.empty() ? nullptr : found.front();
            if (found.size() > 1) {
                engine::Log::Error(
                    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopening the scene might fix it.");
                return S()._instance.Get();
            }
            if (!S()._instance) {
                auto& singleton = world.Create(std::string("(singleton) ") + T::ClassName());
                S()._instance = &singleton.template Add<T>();
                singleton.SetPersistent(true);
                world.FlushAwake();
                engine::Log::Info(std::string("[Singleton] An instance of ") + T::ClassName() +
                                  " is needed in the scene, so '" + singleton.Name() +
                                  "' was created with DontDestroyOnLoad.");
            } else {
                engine::Log::Info("[Singleton] Using instance already created: " + S()._instance->gameObject().Name());
            }
        }
        return S()._instance.Get();
    }

    void OnDestroy() override { S().applicationIsQuitting = true; }

    // A fresh run of the program, for tests.
    static void ResetForTests() {
        S().applicationIsQuitting = false;
        S()._instance.Reset();
    }

private:
    struct State {
        engine::Ref<T> _instance;
        std::mutex _lock;
        bool applicationIsQuitting = false;
    };
    static State& S() { return engine::Process::Current().Get<State>(); }
};

} // namespace brawler
