/*
 * Wraps one JSON value together with the file and field path it came from, so that a failed read
 * can say where it happened. Get checks presence, then numeric range, then type, and throws
 * AssetError at the first failure. Child and Array hand out further readers with a longer path, so
 * nested reads report their full position. Readers point into the parsed document and do not copy
 * it, so the document must outlive them and stay unmodified.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AssetError.h"

namespace engine {

// Typed reads of a data asset's JSON with errors that name the file and the field
// path ("Attacks[2].Distance").
class JsonReader {
public:
    JsonReader(const nlohmann::json& json, std::string file, std::string path = "")
        : json_(&json), file_(std::move(file)), path_(std::move(path)) {}

    // False on a value that is not an object, so a reader made from a plain array element such as
    // 5 reports its fields as missing.
    bool Has(const std::string& field) const { return json_->is_object() && json_->contains(field); }
    template <class T>
    T Get(const std::string& field) const {
        // The library's const operator[] requires an existing key, so absence has to be ruled out
        // before the lookup below.
        if (!Has(field)) throw AssetError(file_, Path(field), "missing");
        const nlohmann::json& value = (*json_)[field];
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (value.is_number() && !InRange<T>(value))
                throw AssetError(file_, Path(field), "is " + value.dump() + ", out of range");
        }
        try {
            return value.get<T>();
        } catch (const nlohmann::json::exception&) {
            throw AssetError(file_, Path(field), "has the wrong type");
        }
    }
    // The fallback covers absence only: a field that is present but has the wrong type or is out
    // of range still throws.
    template <class T>
    T Get(const std::string& field, const T& fallback) const { return Has(field) ? Get<T>(field) : fallback; }
    JsonReader Child(const std::string& field) const {
        if (!Has(field) || !(*json_)[field].is_object()) throw AssetError(file_, Path(field), "must be an object");
        return JsonReader((*json_)[field], file_, Path(field));
    }
    std::vector<JsonReader> Array(const std::string& field) const {
        if (!Has(field) || !(*json_)[field].is_array()) throw AssetError(file_, Path(field), "must be an array");
        std::vector<JsonReader> out;
        const auto& arr = (*json_)[field];
        for (std::size_t i = 0; i < arr.size(); ++i)
            out.emplace_back(arr[i], file_, Path(field) + "[" + std::to_string(i) + "]");
        return out;
    }
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw AssetError(file_, Path(field), problem);
    }
    const nlohmann::json& Json() const { return *json_; }
    const std::string& File() const { return file_; }

private:
    // Whether a JSON number fits T without wrapping (integers) or becoming infinite
    // (floating point): the JSON library itself would convert either silently.
    template <class T>
    static bool InRange(const nlohmann::json& value) {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::is_floating_point_v<T>) {
            return value.is_number_float() ? std::isfinite(static_cast<T>(value.get<double>())) : true;
        } else {
            // Must come before the signed test, because is_number_integer is also true for
            // unsigned values, and one above the int64 maximum would wrap there. 300 read as a
            // uint8_t stops here, as 300 > 255.
            if (value.is_number_unsigned())
                return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
            if (value.is_number_integer()) {
                const auto v = value.get<std::int64_t>();
                if constexpr (std::is_signed_v<T>)
                    return v >= static_cast<std::int64_t>(Limits::min()) && v <= static_cast<std::int64_t>(Limits::max());
                else
                    return v >= 0 && static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(Limits::max());
            }
            // A fraction where a whole number is read: its whole part must fit.
            const double v = value.get<double>();
            // The bounds are exclusive and one wider, since conversion drops the fraction: for
            // int8_t, 127.9 passes and becomes 127, while 128.0 is refused.
            return std::isfinite(v) && v > static_cast<double>(Limits::min()) - 1.0 &&
                   v < static_cast<double>(Limits::max()) + 1.0;
        }
    }
    // At the root the path is empty and the field stands alone; below it, "Attacks[2]" and
    // "Distance" give "Attacks[2].Distance".
    std::string Path(const std::string& field) const { return path_.empty() ? field : path_ + "." + field; }
    const nlohmann::json* json_;
    std::string file_;
    std::string path_;
};

} // namespace engine
