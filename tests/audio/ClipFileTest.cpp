/*
 * Checks that ClipFile::Length works out a clip's duration from the file's contents and gives zero
 * for anything it can't read. The helpers build small WAV files in memory and write them to the
 * temporary folder, so the cases need no shipped assets.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/audio/ClipFile.h"

namespace audio_test {

namespace {

// Writes the lowest byte first, as WAV requires: 22050 is 0x5622, so four bytes come out as 22 56
// 00 00.
void PutLE(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A mono 16-bit WAV of the given sample count.
std::string Wav(std::uint32_t rate, std::uint32_t samples) {
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header minus 8 gives 36, plus
    // two bytes per sample.
    PutLE(out, 36 + samples * 2, 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);
    // The format fields follow in fixed order: PCM, one channel, sample rate, bytes per second,
    // bytes per sample frame and bits per sample.
    PutLE(out, 1, 2);
    PutLE(out, 1, 2);
    PutLE(out, rate, 4);
    PutLE(out, rate * 2, 4);
    PutLE(out, 2, 2);
    PutLE(out, 16, 2);
    out += "data";
    PutLE(out, samples * 2, 4);
    out.append(samples * 2, '\0');
    return out;
}

// The process id in the name keeps test processes running in parallel from overwriting each
// other's files. The temporary stream closes at the end of its statement, so the bytes are written
// before the path is returned.
std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const auto path = std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_" + name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

} // namespace

struct LengthCase {
    const char* file;
    std::string bytes;
    float seconds;
};

TEST(AudioClipFile, LengthFromTheHeader) {
    // Length is samples over rate: 11025 / 22050 = 0.5 s. The truncated file promises 64000
    // samples but holds 32000 data bytes, or 16000 samples, so the data present must win and give
    // 0.5 s, not 2.
    const LengthCase cases[] = {
        {"audio_len_half.wav", Wav(22050, 11025), 0.5f},
        {"audio_len_two.wav", Wav(32000, 64000), 2.0f},
        {"audio_len_truncated.wav", Wav(32000, 64000).substr(0, 44 + 32000), 0.5f},
        {"audio_len_garbage.wav", "not a sound file", 0.0f},
        {"audio_len_ogg_header_only.ogg", "OggS", 0.0f},
        {"audio_len_empty.wav", "", 0.0f},
    };
    for (const auto& c : cases) {
        const auto path = Write(c.file, c.bytes);
        EXPECT_NEAR(engine::ClipFile::Length(path), c.seconds, 1e-4f) << c.file;
        std::filesystem::remove(path);
    }
    // A missing file must also give zero instead of throwing.
    EXPECT_EQ(engine::ClipFile::Length("/nonexistent/clip.ogg"), 0.0f);
}

} // namespace audio_test
