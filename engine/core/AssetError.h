#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A data asset that is missing or malformed; the message names the file and, when
// known, the field, on one line (control characters become '?').
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& file, const std::string& field, const std::string& problem)
        : std::runtime_error(Compose(file, field, problem)), file_(file), field_(field) {}
    const std::string& File() const { return file_; }
    const std::string& Field() const { return field_; }

private:
    static std::string Compose(const std::string& file, const std::string& field, const std::string& problem) {
        std::string text = field.empty() ? file + ": " + problem : file + ": field \"" + field + "\": " + problem;
        // One log line whatever the file holds: a parser quotes the bytes it choked on.
        for (char& c : text) {
            if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') c = '?';
        }
        return text;
    }
    std::string file_;
    std::string field_;
};

} // namespace engine
