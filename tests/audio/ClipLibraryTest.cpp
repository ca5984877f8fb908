/*
 * Checks the shared clip cache: one load per name, one log line per missing name, and list lookups
 * that keep their positions. The fixture clears the shared library before and after each test,
 * which is why exact sizes and log counts can be expected.
 */
#include <gtest/gtest.h>

#include "audio/AudioTestSupport.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"

namespace audio_test {

class AudioClipLibraryTest : public AudioFixture {};

TEST_F(AudioClipLibraryTest, LoadsEachClipOnce) {
    engine::ClipLibrary& library = engine::ClipLibrary::Shared();
    const engine::ClipRef first = library.Get("hit_blade_1");
    const engine::ClipRef again = library.Get("hit_blade_1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);     // the same shared clip, so clips compare by identity
    EXPECT_EQ(library.Size(), 1u);
}

// A failed lookup is remembered as well, so Contains is true for a missing clip and the second Get
// returns null without logging again.
TEST_F(AudioClipLibraryTest, MissingClipIsLoggedOnce) {
    engine::ClipLibrary& library = engine::ClipLibrary::Shared();
    engine::LogCapture log;
    EXPECT_EQ(library.Get("hit_laser_1"), nullptr);
    EXPECT_EQ(library.Get("hit_laser_1"), nullptr);
    EXPECT_TRUE(library.Contains("hit_laser_1"));
    EXPECT_EQ(log.CountPrefix("Audio clip not found: "), 1);
}

// A missing clip leaves a null in its place instead of shortening the list, so index 2 still
// belongs to the third name; callers have to expect null entries.
TEST_F(AudioClipLibraryTest, GetAllKeepsOrderAndGaps) {
    engine::LogCapture log;
    const auto clips = engine::ClipLibrary::Shared().GetAll({"hit_fist_1", "nope", "hit_fist_3"});
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[0]->name, "hit_fist_1");
    EXPECT_EQ(clips[1], nullptr);
    EXPECT_EQ(clips[2]->name, "hit_fist_3");
}

} // namespace audio_test
