#include "engine/audio/ClipFile.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "engine/core/Resources.h"

namespace engine {

namespace {

std::uint64_t ReadLE(const std::string& bytes, std::size_t at, int count) {
    std::uint64_t v = 0;
    for (int i = count - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

bool ValidName(const std::string& name) {
    // A clip name is a plain file name: no folders, so a name can never leave the folder.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

} // namespace

std::filesystem::path ClipFile::Folder() {
    return Resources::Root() / "Audio";
}

std::optional<std::filesystem::path> ClipFile::Find(const std::string& name) {
    if (!ValidName(name)) return std::nullopt;
    for (const char* ext : {".ogg", ".wav"}) {
        std::filesystem::path file = Folder() / (name + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

float ClipFile::Length(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return 0.0f;
    // One read of the whole file: a character-by-character copy of the music took
    // most of a headless start.
    const std::streamoff size = in.tellg();
    if (size < 0) return 0.0f;
    std::string bytes(std::size_t(size), '\0');
    in.seekg(0);
    in.read(bytes.data(), size);
    bytes.resize(std::size_t(in.gcount()));
    if (bytes.compare(0, 4, "RIFF") == 0) return WavLength(bytes);
    if (bytes.compare(0, 4, "OggS") == 0) return OggLength(bytes);
    return 0.0f;
}

float ClipFile::WavLength(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(8, 4, "WAVE") != 0) return 0.0f;
    std::uint64_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::uint64_t size = ReadLE(bytes, at + 4, 4);
        if (id == "fmt " && at + 20 <= bytes.size()) byteRate = ReadLE(bytes, at + 16, 4);
        if (id == "data") {
            if (byteRate == 0) return 0.0f;
            const std::uint64_t present = std::min<std::uint64_t>(size, bytes.size() - (at + 8));
            return static_cast<float>(static_cast<double>(present) / static_cast<double>(byteRate));
        }
        at += 8 + size + (size & 1);
    }
    return 0.0f;
}

float ClipFile::OggLength(const std::string& bytes) {
    // First page: 27-byte header, segment table, then the Vorbis identification packet
    // ("\x01vorbis", version, channels, sample rate).
    if (bytes.size() < 28) return 0.0f;
    const std::size_t segments = static_cast<unsigned char>(bytes[26]);
    const std::size_t packet = 27 + segments;
    if (bytes.size() < packet + 16 || bytes.compare(packet, 7, "\x01vorbis") != 0) return 0.0f;
    const std::uint64_t rate = ReadLE(bytes, packet + 12, 4);
    if (rate == 0) return 0.0f;
    // Walk the pages: the last one's granule position is the stream's length in samples.
    std::uint64_t granule = 0;
    std::size_t at = 0;
    while (at + 27 <= bytes.size() && bytes.compare(at, 4, "OggS") == 0) {
        const std::size_t count = static_cast<unsigned char>(bytes[at + 26]);
        if (at + 27 + count > bytes.size()) break;
        std::size_t body = 0;
        for (std::size_t i = 0; i < count; ++i) body += static_cast<unsigned char>(bytes[at + 27 + i]);
        const std::uint64_t pageGranule = ReadLE(bytes, at + 6, 8);
        if (pageGranule != ~std::uint64_t{0}) granule = pageGranule;
        at += 27 + count + body;
    }
    return static_cast<float>(static_cast<double>(granule) / static_cast<double>(rate));
}

} // namespace engine
