#pragma once
#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/core/UnreadableValue.h"
#include "game/core/WrapperClass.h"

namespace brawler {

// A persisted value bound to one settings key, with a default and a change event.
// It is stored as the JSON text of WrapperClass<T> and read from the store on every
// get. A whole number may also be a plain int entry of any 64-bit size, or a bare
// JSON integer ("77"); it reads saturated into T, never wrapped. An entry that does
// not parse (a real, 1e30, text, a blob) reads as the default and is kept aside
// under another key with one warning (UnreadableValue), so no later write destroys
// it. A value made with bounds reads (and is written) within them, whatever the
// file holds.
template <class T>
class ValueWraper {
public:
    ValueWraper(std::string keySave, T defaultValue) : DeafaultValue(defaultValue), SaveKey(std::move(keySave)) {}
    ValueWraper(std::string keySave, T defaultValue, T lowest, T highest)
        : DeafaultValue(defaultValue), SaveKey(std::move(keySave)), bounds_(Bounds{lowest, highest}) {}

    T Value() const {
        using Kind = engine::SettingsStore::Kind;
        const std::optional<engine::SettingsStore::Entry> entry = engine::SettingsStore::Current().Find(SaveKey);
        if (!entry) return DeafaultValue;
        if (entry->kind == Kind::Int) {
            // Written by hand with `brawler store set KEY int N`, or by another tool.
            if constexpr (std::is_same_v<T, bool>) return entry->intValue != 0;
            else return Bounded(Saturated(entry->intValue));
        }
        T v{};
        if (WrapperClass<T>::FromJson(entry->stringValue, v)) return Bounded(v);
        UnreadableValue::KeepAside(SaveKey, *entry);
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
    static T Saturated(long long v) {
        using Limits = std::numeric_limits<T>;
        if (v > static_cast<long long>(Limits::max())) return Limits::max();
        if (v < static_cast<long long>(Limits::lowest())) return Limits::lowest();
        return static_cast<T>(v);
    }
    T Bounded(T v) const { return bounds_ ? std::clamp(v, bounds_->lowest, bounds_->highest) : v; }

    std::optional<Bounds> bounds_;
};

} // namespace brawler
