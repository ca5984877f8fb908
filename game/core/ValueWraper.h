#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/core/WrapperClass.h"

namespace brawler {

// A persisted value bound to one settings key, with a default and a change event.
// It is stored as the JSON text of WrapperClass<T> and read from the store on every
// get; an entry that does not parse reads as the default, with a warning.
template <class T>
class ValueWraper {
public:
    ValueWraper(std::string keySave, T defaultValue) : DeafaultValue(defaultValue), SaveKey(std::move(keySave)) {}

    T Value() const {
        const auto& store = engine::SettingsStore::Current();
        if (!store.HasKey(SaveKey)) return DeafaultValue;
        const std::string text = store.GetString(SaveKey, "");
        T v{};
        if (WrapperClass<T>::FromJson(text, v)) return v;
        engine::Log::Warning("Stored value of " + SaveKey + " is not readable; using the default");
        return DeafaultValue;
    }
    void Value(T v) {
        engine::SettingsStore::Current().SetString(SaveKey, WrapperClass<T>{v}.ToJson());
        OnChanged.Invoke(v);
    }

    T DeafaultValue;
    std::string SaveKey;
    engine::Event<T> OnChanged;
};

} // namespace brawler
