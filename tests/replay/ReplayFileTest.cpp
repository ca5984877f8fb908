/*
 * Checks the JSON form of a replay in both directions: what is written reads back equal, and a
 * damaged document is refused with a reason that names the damage. Small() builds the valid replay
 * the field cases start from. Each of them writes it out, edits the parsed JSON in one place and
 * hands the result to ReplayFile::Parse. Texts that are no usable JSON document have a table of
 * their own, since they can't be made by editing a field. The cases address the JSON by position,
 * so a change to Small() can shift what they edit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/replay/ReplayFile.h"
#include "support/TestNames.h"

namespace {

using brawler::Replay;
using brawler::ReplayFile;
using engine::InputEvent;
using Kind = InputEvent::Kind;

// A small replay with one of every kind of input, value and check.
Replay Small() {
    Replay r;
    // The largest unsigned 64-bit number. It fits neither a signed 64-bit integer nor, exactly, a
    // double, so a reader that went through either would not give it back.
    r.seed = 18446744073709551615ull;
    r.scene = "GamePlay";
    r.level = 4;
    r.ads = "skip";
    // A fight reached from the menu: the clock running, an advertisement up.
    r.clock = 24.016667919233441;
    r.unscaledClock = 26.516668049618602;
    r.timeScale = 0.5f;
    r.advert = "interstitial";
    // One sixtieth has no exact binary form, so the text must carry enough digits to give back the
    // very same float.
    r.advertElapsed = 1.0f / 60;
    Replay::StoredValue weapon;
    weapon.key = "Current_Weapon";
    weapon.stringValue = "Axe";
    Replay::StoredValue hint;
    hint.key = "FirstLevelHintDone";
    // isInt marks this value as a number, while the weapon above leaves it unset and uses
    // stringValue, so both shapes go through the file.
    hint.isInt = true;
    hint.intValue = 1;
    r.stored = {weapon, hint};
    // Six frames, numbered 0 to 5, which is why the cases below use 6 as the first frame past the
    // end. 1/60 comes back after 0.0123, so joining equal times must not reach across a different
    // one, and the two limits themselves must be accepted.
    r.frameTimes = {1.0f / 60, 1.0f / 60, 0.0123f, 1.0f / 60, Replay::kMinFrameTime, Replay::kMaxFrameTime};
    // The table below edits these by index: 1 is the pointer move, 4 the key going down on frame
    // 2, 6 the touch on frame 5. Frames may repeat, as the three inputs on frame 1 do, but may not
    // go back.
    r.inputs = {{0, InputEvent::Screen(1280, 720)},
                {1, InputEvent::Pointer(Kind::PointerMove, {1.5f, -2.25f})},
                {1, InputEvent::Pointer(Kind::PointerDown, {1.0f / 3, 700})},
                {1, InputEvent::Pointer(Kind::PointerUp, {1.0f / 3, 700})},
                {2, InputEvent::OfKey(Kind::KeyDown, engine::Key::Left)},
                {3, InputEvent::OfKey(Kind::KeyUp, engine::Key::Left)},
                {5, InputEvent::TouchAt(2, engine::TouchPhase::Ended, {9, 10})}};
    // The second check lies on the last frame, the furthest allowed. Its fingerprint, 1, has to be
    // padded with zeros, because a fingerprint is read only as 16 hex digits; the first has
    // letters, so that capitals can be told from small ones.
    r.checks = {{2, 0xfedcba9876543210ull}, {5, 1}};
    r.claim = {"win", 4, 0, 120};
    return r;
}

TEST(ReplayFile, ReadsBackExactlyWhatItWrote) {
    const Replay written = Small();
    std::string error;
    const auto read = ReplayFile::Parse(ReplayFile::ToJson(written), error);
    // Has to stop the test here, as the next line dereferences the result.
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, written);
}

TEST(ReplayFile, KeepsEqualFrameTimesAsOneRun) {
    Replay r = Small();
    // The 5000 equal times must become a single [time, count] pair, so the file stays small
    // however long a steady fight lasts.
    r.frameTimes.assign(5000, 1.0f / 60);
    const auto doc = nlohmann::json::parse(ReplayFile::ToJson(r));
    ASSERT_EQ(doc["frame_times"].size(), 1u);
    EXPECT_EQ(doc["frame_times"][0][1], 5000);
}

struct Malformed {
    std::string name;
    // Edits the parsed JSON rather than the Replay, so it can also make what the struct can't
    // hold, such as a missing field or text in place of a number.
    std::function<void(nlohmann::json&)> change;
    // A part of the reason it is refused with.
    std::string reason;
};

// GoogleTest finds this through the argument's namespace and prints the case's name when it fails,
// so it must stay in the same namespace as the type.
void PrintTo(const Malformed& m, std::ostream* out) { *out << m.name; }

class MalformedReplayTest : public ::testing::TestWithParam<Malformed> {};

// The unedited document is accepted, as the round trip above shows, so a refusal here comes from
// the one edit. Matching a part of the reason keeps a case from passing because some other check
// refused it first.
TEST_P(MalformedReplayTest, IsRefusedWithAReason) {
    auto doc = nlohmann::json::parse(ReplayFile::ToJson(Small()));
    GetParam().change(doc);
    std::string error;
    EXPECT_FALSE(ReplayFile::Parse(doc.dump(), error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

using nlohmann::json;

// The numbers are picked to reach the check they name. 0.05 and 0.1 are not the exact value of a
// float and are refused for that, while 0.25 and 0.015625 are exact and get as far as the range
// and the count. A run of kMaxFrames goes over only together with the six frames already there,
// and a second check on frame 2 shows that an equal frame is refused as well as an earlier one.
INSTANTIATE_TEST_SUITE_P(
    Fields, MalformedReplayTest,
    ::testing::Values(
        Malformed{"AnotherGamesFile", [](json& d) { d["format"] = "other"; }, "not a replay of this game"},
        Malformed{"AnUnknownField", [](json& d) { d["score"] = 5; }, "unknown field \"score\""},
        Malformed{"NoClaim", [](json& d) { d.erase("claim"); }, "no \"claim\""},
        Malformed{"ANewerRulesVersion", [](json& d) { d["rules"] = Replay::kRulesVersion + 1; }, "rules"},
        Malformed{"ANegativeSeed", [](json& d) { d["seed"] = -1; }, "\"seed\""},
        Malformed{"AMenuScene", [](json& d) { d["scene"] = "Shop"; }, "not a fight's scene"},
        Malformed{"ALevelPastTheLast", [](json& d) { d["level"] = 51; }, "\"level\" is out of range"},
        Malformed{"NoClock", [](json& d) { d.erase("clock"); }, "no \"clock\""},
        Malformed{"AClockBeforeTheStart", [](json& d) { d["clock"][0] = -1.0; }, "the clock is out of range"},
        Malformed{"AClockPastAYear", [](json& d) { d["clock"][1] = 1e12; }, "unscaled clock is out of range"},
        Malformed{"AClockOfTwoValues", [](json& d) { d["clock"].erase(2); }, "\"clock\" is not [seconds"},
        Malformed{"ATimeScaleThatIsNoFloat", [](json& d) { d["clock"][2] = 0.1; }, "single-precision"},
        Malformed{"AnUnknownAdvertisement", [](json& d) { d["advert"][0] = "banner"; }, "not an interstitial or a rewarded"},
        Malformed{"AnAdvertisementWithoutItsSeconds", [](json& d) { d["advert"].erase(1); }, "not [] or [kind, seconds]"},
        Malformed{"AnUnknownAdsOutcome", [](json& d) { d["ads"] = "maybe"; }, "\"ads\""},
        Malformed{"AStoredValueNoFightReads", [](json& d) { d["stored"]["COIN_KEY"] = 999999; }, "no fight reads"},
        Malformed{"NoFrames", [](json& d) { d["frame_times"] = json::array(); }, "no frames"},
        Malformed{"AFrameTimeOfNothing", [](json& d) { d["frame_times"][0][0] = 0.0; }, "out of range"},
        Malformed{"AFrameTimeTooLong", [](json& d) { d["frame_times"][0][0] = 0.25; }, "out of range"},
        Malformed{"AFrameTimeThatIsNoFloat", [](json& d) { d["frame_times"][0][0] = 0.05; }, "single-precision"},
        Malformed{"AFrameTimeAsText", [](json& d) { d["frame_times"][0][0] = "0.016"; }, "not a number"},
        Malformed{"AFrameTimeNull", [](json& d) { d["frame_times"][0][0] = nullptr; }, "not a number"},
        Malformed{"ARunOfNoFrames", [](json& d) { d["frame_times"][0][1] = 0; }, "count is out of range"},
        Malformed{"TooManyFrames",
                  [](json& d) { d["frame_times"].push_back({0.015625, Replay::kMaxFrames}); }, "more than 360000 frames"},
        Malformed{"AnInputPastTheLastFrame", [](json& d) { d["inputs"].back()[0] = 6; }, "past the last frame"},
        Malformed{"InputsGoingBack", [](json& d) { d["inputs"][4][0] = 0; }, "goes back to an earlier frame"},
        Malformed{"TooManyInputsOnAFrame",
                  [](json& d) {
                      // Frame 5 already has the touch, so kMaxInputsPerFrame more make 65, one
                      // over the limit of 64.
                      for (std::size_t i = 0; i < Replay::kMaxInputsPerFrame; ++i) d["inputs"].push_back({5, "key-down", "a"});
                  },
                  "more than 64 inputs on frame 5"},
        Malformed{"AnUnknownInputKind", [](json& d) { d["inputs"][1][1] = "swipe"; }, "unknown kind \"swipe\""},
        Malformed{"AnInputMissingItsY", [](json& d) { d["inputs"][1].erase(3); }, "has 3 items, not 4"},
        Malformed{"AnUnknownKey", [](json& d) { d["inputs"][4][2] = "q"; }, "unknown key \"q\""},
        Malformed{"AKeyNamedInCapitals", [](json& d) { d["inputs"][4][2] = "LEFT"; }, "unknown key"},
        Malformed{"AnUnknownTouchPhase", [](json& d) { d["inputs"][6][3] = "hover"; }, "unknown touch phase"},
        Malformed{"APointerFarOffTheScreen", [](json& d) { d["inputs"][1][2] = 1e9; }, "out of range"},
        Malformed{"AScreenOfNoWidth", [](json& d) { d["inputs"][0][2] = 0; }, "width is out of range"},
        Malformed{"AFractionalFrame", [](json& d) { d["inputs"][1][0] = 1.5; }, "not a whole number"},
        Malformed{"ChecksGoingBack", [](json& d) { d["checks"][1][0] = 2; }, "does not come after"},
        Malformed{"ACheckPastTheLastFrame", [](json& d) { d["checks"][1][0] = 6; }, "out of range"},
        Malformed{"AFingerprintInCapitals", [](json& d) { d["checks"][0][1] = "FEDCBA9876543210"; }, "16 hex digits"},
        Malformed{"AShortFingerprint", [](json& d) { d["checks"][0][1] = "ff"; }, "16 hex digits"},
        Malformed{"AClaimOfADraw", [](json& d) { d["claim"]["result"] = "draw"; }, "not win, lose or none"},
        Malformed{"AClaimWithAnExtraField", [](json& d) { d["claim"]["rank"] = 1; }, "unknown field \"rank\""},
        Malformed{"ANegativeWave", [](json& d) { d["claim"]["wave"] = -1; }, "wave is out of range"}),
    testing_support::CaseName<Malformed>);

// A whole text instead of an edit, for input refused before its fields matter.
struct BadText {
    std::string name;
    std::string text;
    std::string reason;
};

void PrintTo(const BadText& b, std::ostream* out) { *out << b.name; }

class BadReplayTextTest : public ::testing::TestWithParam<BadText> {};

TEST_P(BadReplayTextTest, IsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(ReplayFile::Parse(GetParam().text, error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// Some of these texts are wrong in more than one way, so the reason also fixes the order of the
// checks. The hundred nested lists are well-formed but no object, and must be refused for their
// depth; the blanks, one byte over kMaxFileBytes, are no JSON either, and must be refused for
// their size.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadReplayTextTest,
    ::testing::Values(BadText{"Empty", "", "not well-formed JSON"}, BadText{"CutShort", "{\"format\": \"tarn", "not well-formed JSON"},
                      BadText{"AList", "[1, 2]", "not an object"},
                      BadText{"NestedDeep", std::string(100, '[') + std::string(100, ']'), "nested too deep"},
                      BadText{"LargerThanAnyReplay", std::string(Replay::kMaxFileBytes + 1, ' '), "larger than"}),
    testing_support::CaseName<BadText>);

} // namespace
