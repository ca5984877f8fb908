#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/core/WrapperClass.h"

namespace brawler {

// A persisted value bound to one settings key, with a default and a change event.
// It is stored as the JSON text of WrapperClass<T> and read from the store on every
// get (a whole number may also be a plain int entry); an entry that does not parse
// reads as the default, with a warning. A value made with bounds reads (and is
// written) within them, whatever the file holds.
template <class T>
class ValueWraper {
public:
    ValueWraper(std::string keySave, T defaultValue) : DeafaultValue(defaultValue), SaveKey(std::move(keySave)) {}
    ValueWraper(std::string keySave, T defaultValue, T lowest, T highest)
        : DeafaultValue(defaultValue), SaveKey(std::move(keySave)), bounds_(Bounds{lowest, highest}) {}

    T Value() const {
        const auto& store = engine::SettingsStore::Current();
        if (!store.HasKey(SaveKey)) return DeafaultValue;
        // A whole number may also be kept as a plain int entry (written by hand with
        // `brawler store set KEY int N`).
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if (store.KindOf(SaveKey) == engine::SettingsStore::Kind::Int) return Bounded(T(store.GetInt(SaveKey)));
        }
        const std::string text = store.GetString(SaveKey, "");
        T v{};
        if (WrapperClass<T>::FromJson(text, v)) return Bounded(v);
        engine::Log::Warning("Stored value of " + SaveKey + " is not readable; using the default");
        return DeafaultValue;
    }
    void Value(T v) {
        Store(v);
        OnChanged.Invoke(Bounded(v));
    }
    // Writes without raising the change event: for writes inside a transaction,
    // whose listeners hear of it once it is committed.
    void Store(T v) { engine::SettingsStore::Current().SetString(SaveKey, WrapperClass<T>{Bounded(v)}.ToJson()); }

    T DeafaultValue;
    std::string SaveKey;
    engine::Event<T> OnChanged;

private:
    struct Bounds {
        T lowest;
        T highest;
    };
    T Bounded(T v) const { return bounds_ ? std::clamp(v, bounds_->lowest, bounds_->highest) : v; }

    std::optional<Bounds> bounds_;
};

} // namespace brawler
