#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Where a clip's file lives on disk and what can be learnt from it without decoding:
// assets/Audio/<name>.ogg, else <name>.wav, under the resource root. The length comes
// from the WAV header or from the last Ogg page's granule position; 0 when unreadable.
class ClipFile {
public:
    static std::filesystem::path Folder();
    static std::optional<std::filesystem::path> Find(const std::string& name);
    // Seconds of sound in the file, 0 when the format is unknown or the file damaged.
    static float Length(const std::filesystem::path& file);

private:
    static float WavLength(const std::string& bytes);
    static float OggLength(const std::string& bytes);
};

} // namespace engine
