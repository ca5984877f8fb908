#pragma once
#include <string>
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

    bool Has(const std::string& field) const { return json_->is_object() && json_->contains(field); }
    template <class T>
    T Get(const std::string& field) const {
        if (!Has(field)) throw AssetError(file_, Path(field), "missing");
        try {
            return (*json_)[field].get<T>();
        } catch (const nlohmann::json::exception&) {
            throw AssetError(file_, Path(field), "has the wrong type");
        }
    }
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
    std::string Path(const std::string& field) const { return path_.empty() ? field : path_ + "." + field; }
    const nlohmann::json* json_;
    std::string file_;
    std::string path_;
};

} // namespace engine
