/*
 * Turns a Replay into one line of JSON and back, refusing what does not fit. Load() reads the
 * bytes, Parse() checks the text as a whole, and Read() hands each part of the document to a
 * helper built on Integer(), Real() and Text(), which check type and bounds. A failed check throws
 * a Refusal that Parse() turns into the error text, so a caller gets a complete Replay or none.
 * Save() writes what ToJson() builds, and the layouts used there must stay in step with the
 * readers.
 */
#include "app/replay/ReplayFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/input/Key.h"
#include "game/core/LevelManager.h"

namespace brawler {
namespace {

using nlohmann::json;
using Kind = engine::InputEvent::Kind;

constexpr const char* kFormat = "tarnwick-replay";
// Canvas pixels reach a little past the reference screen when the window is wider.
constexpr float kMaxCoordinate = 100000.0f;
constexpr int kMaxScreenSide = 100000;
constexpr int kMaxFinger = 64;

struct KindName {
    Kind kind;
    const char* name;
};
// Used in both directions: NameOf() finds the name for a kind and ReadInput() the kind for a name.
// The names stand in saved files, so renaming one makes existing recordings unreadable.
constexpr KindName kKindNames[] = {{Kind::PointerMove, "move"}, {Kind::PointerDown, "down"}, {Kind::PointerUp, "up"},
                                   {Kind::Touch, "touch"},      {Kind::KeyDown, "key-down"}, {Kind::KeyUp, "key-up"},
                                   {Kind::ScreenSize, "screen"}};
// The position in this list is the numeric value of the touch phase. InputToJson() indexes it with
// the phase and ReadInput() casts the index back, so the order must follow the enum.
constexpr const char* kPhaseNames[] = {"began", "moved", "stationary", "ended"};

const char* NameOf(Kind kind) {
    for (const KindName& k : kKindNames)
        if (k.kind == kind) return k.name;
    return "?";
}

// A reading failure: the reason goes up to the caller as it stands.
struct Refusal {
    std::string reason;
};

// Does not return, so code after a failed check may rely on the condition it tested.
[[noreturn]] void Refuse(const std::string& reason) { throw Refusal{reason}; }

// The result refers into the document and is valid only as long as that lives.
const json& Field(const json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) Refuse(std::string("no \"") + name + "\"");
    return *it;
}

// Takes 3 but not 3.0, which the parser keeps as a floating-point number. Both bounds are
// inclusive, and highest must not be negative, as it is converted to unsigned for the first
// comparison.
std::int64_t Integer(const json& value, const std::string& what, std::int64_t lowest, std::int64_t highest) {
    if (!value.is_number_integer()) Refuse(what + " is not a whole number");
    // Unsigned values above the signed range are refused by the bounds below.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(highest))
        Refuse(what + " is out of range");
    // Large unsigned values are gone by now; 18446744073709551615 would otherwise come out as -1
    // here and could pass a range that allows negatives.
    const std::int64_t v = value.get<std::int64_t>();
    if (v < lowest || v > highest) Refuse(what + " is out of range");
    return v;
}

// A float the run used: finite, inside the bounds, and exactly a float (a text that
// names a value between two floats was not written by the game).
float Real(const json& value, const std::string& what, float lowest, float highest) {
    if (!value.is_number()) Refuse(what + " is not a number");
    const double d = value.get<double>();
    if (!std::isfinite(d)) Refuse(what + " is not finite");
    const float f = float(d);
    // Converting there and back must change nothing. 0.5 passes, while 0.1 is refused because no
    // float has that value; the float nearest to it is written as 0.10000000149011612.
    if (double(f) != d) Refuse(what + " is not a single-precision value");
    if (!(f >= lowest && f <= highest)) Refuse(what + " is out of range");
    return f;
}

std::string Text(const json& value, const std::string& what, std::size_t longest) {
    if (!value.is_string()) Refuse(what + " is not a string");
    const std::string& s = value.get_ref<const std::string&>();
    // The length is counted in bytes, not in visible characters.
    if (s.size() > longest) Refuse(what + " is too long");
    return s;
}

// Refuses names outside the list but does not ask for those that are missing; Field() does that. A
// misspelt optional field, such as "check" for "checks", is thus reported instead of being
// silently ignored.
void OnlyFields(const json& object, std::initializer_list<const char*> names, const std::string& what) {
    if (!object.is_object()) Refuse(what + " is not an object");
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (std::none_of(names.begin(), names.end(), [&key](const char* n) { return key == n; }))
            Refuse(what + " has an unknown field \"" + key + "\"");
    }
}

// Builds the row that ReadInput() takes apart: frame, kind, then what the kind needs. A pointer
// press on frame 12 becomes [12, "down", 640.0, 360.0], and a touch has the finger and the phase
// before its coordinates. A new kind needs a case here, one in ReadInput() and a name in the
// table.
json InputToJson(const Replay::Input& input) {
    const engine::InputEvent& e = input.event;
    json row = json::array({input.frame, NameOf(e.kind)});
    switch (e.kind) {
    case Kind::PointerMove:
    case Kind::PointerDown:
    case Kind::PointerUp: row.push_back(e.position.x); row.push_back(e.position.y); break;
    case Kind::Touch:
        row.push_back(e.finger);
        row.push_back(kPhaseNames[std::size_t(e.phase)]);
        row.push_back(e.position.x);
        row.push_back(e.position.y);
        break;
    case Kind::KeyDown:
    case Kind::KeyUp: row.push_back(engine::KeyName(e.key)); break;
    case Kind::ScreenSize: row.push_back(e.width); row.push_back(e.height); break;
    }
    return row;
}

// Reads the items at and at + 1 without looking at the row's size, so the caller must have checked
// that first.
engine::Vec2 Position(const json& row, std::size_t at, const std::string& what) {
    return {Real(row[at], what + " x", -kMaxCoordinate, kMaxCoordinate),
            Real(row[at + 1], what + " y", -kMaxCoordinate, kMaxCoordinate)};
}

// The index serves only to name the row in a refusal. The frame is held to the general limit here;
// ReadInputs() then compares it with the number of frames this replay really has.
Replay::Input ReadInput(const json& row, std::size_t index) {
    const std::string what = "input " + std::to_string(index);
    if (!row.is_array() || row.size() < 2) Refuse(what + " is not [frame, kind, ...]");
    Replay::Input input;
    input.frame = std::uint32_t(Integer(row[0], what + " frame", 0, std::int64_t(Replay::kMaxFrames) - 1));
    const std::string kind = Text(row[1], what + " kind", 16);
    const auto* named = std::find_if(std::begin(kKindNames), std::end(kKindNames),
                                     [&kind](const KindName& k) { return kind == k.name; });
    if (named == std::end(kKindNames)) Refuse(what + " has an unknown kind \"" + kind + "\"");
    engine::InputEvent& e = input.event;
    e.kind = named->kind;
    // The size includes the frame and the kind, so a pointer event with x and y has 4 items. It
    // must be checked before any item past the second is read, because indexing a constant JSON
    // array beyond its end is undefined.
    const auto expect = [&](std::size_t size) {
        if (row.size() != size) Refuse(what + " (" + kind + ") has " + std::to_string(row.size()) + " items, not " + std::to_string(size));
    };
    switch (e.kind) {
    case Kind::PointerMove:
    case Kind::PointerDown:
    case Kind::PointerUp: expect(4); e.position = Position(row, 2, what); break;
    case Kind::Touch: {
        expect(6);
        e.finger = int(Integer(row[2], what + " finger", 0, kMaxFinger));
        const std::string phase = Text(row[3], what + " phase", 16);
        const auto* p = std::find(std::begin(kPhaseNames), std::end(kPhaseNames), phase);
        if (p == std::end(kPhaseNames)) Refuse(what + " has an unknown touch phase \"" + phase + "\"");
        e.phase = engine::TouchPhase(p - std::begin(kPhaseNames));
        e.position = Position(row, 4, what);
        break;
    }
    case Kind::KeyDown:
    case Kind::KeyUp: {
        expect(3);
        const std::string name = Text(row[2], what + " key", 16);
        const auto key = engine::KeyFromName(name);
        // The name must also be the one KeyName() gives back, so each key has a single accepted
        // spelling and writing the replay again yields the same text.
        if (!key || engine::KeyName(*key) != name) Refuse(what + " has an unknown key \"" + name + "\"");
        e.key = *key;
        break;
    }
    case Kind::ScreenSize:
        expect(4);
        e.width = int(Integer(row[2], what + " width", 1, kMaxScreenSide));
        e.height = int(Integer(row[3], what + " height", 1, kMaxScreenSide));
        break;
    }
    return input;
}

// Expands the runs into one time per frame: [[0.015625, 3], [0.03125, 1]] becomes four entries.
// The size of the result is the frame count that inputs and checks are measured against.
std::vector<float> ReadFrameTimes(const json& runs) {
    if (!runs.is_array()) Refuse("\"frame_times\" is not a list");
    std::vector<float> times;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const json& run = runs[i];
        const std::string what = "frame time run " + std::to_string(i);
        if (!run.is_array() || run.size() != 2) Refuse(what + " is not [seconds, count]");
        const float dt = Real(run[0], what, Replay::kMinFrameTime, Replay::kMaxFrameTime);
        const std::int64_t count = Integer(run[1], what + " count", 1, std::int64_t(Replay::kMaxFrames));
        // Tested before the insert, so a short file with huge counts cannot make the list grow
        // past the limit. With 359000 frames read, a run of 2000 is refused and a run of 1000
        // still fits.
        if (times.size() + std::size_t(count) > Replay::kMaxFrames) Refuse("more than " + std::to_string(Replay::kMaxFrames) + " frames");
        times.insert(times.end(), std::size_t(count), dt);
    }
    // At least one frame is guaranteed from here on, so the last valid frame, the count less one,
    // is never negative.
    if (times.empty()) Refuse("no frames");
    return times;
}

std::vector<Replay::Input> ReadInputs(const json& rows, std::size_t frames) {
    if (!rows.is_array()) Refuse("\"inputs\" is not a list");
    // Checked before memory is reserved for the rows.
    if (rows.size() > Replay::kMaxInputs) Refuse("more than " + std::to_string(Replay::kMaxInputs) + " inputs");
    std::vector<Replay::Input> inputs;
    inputs.reserve(rows.size());
    std::size_t onFrame = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Replay::Input input = ReadInput(rows[i], i);
        if (input.frame >= frames) Refuse("input " + std::to_string(i) + " is on frame " + std::to_string(input.frame) + ", past the last frame");
        if (!inputs.empty() && input.frame < inputs.back().frame) Refuse("input " + std::to_string(i) + " goes back to an earlier frame");
        // Counts the inputs sharing a frame: frames 4, 4, 5 give 1, 2, 1. Comparing with the
        // previous input is enough because frames never go back.
        onFrame = !inputs.empty() && input.frame == inputs.back().frame ? onFrame + 1 : 1;
        if (onFrame > Replay::kMaxInputsPerFrame) Refuse("more than " + std::to_string(Replay::kMaxInputsPerFrame) + " inputs on frame " + std::to_string(input.frame));
        inputs.push_back(input);
    }
    return inputs;
}

std::vector<Replay::Check> ReadChecks(const json& rows, std::size_t frames) {
    if (!rows.is_array()) Refuse("\"checks\" is not a list");
    // Frames must strictly rise below, so there can be no more than one check for each frame.
    if (rows.size() > frames) Refuse("more checks than frames");
    std::vector<Replay::Check> checks;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const json& row = rows[i];
        const std::string what = "check " + std::to_string(i);
        if (!row.is_array() || row.size() != 2) Refuse(what + " is not [frame, fingerprint]");
        Replay::Check check;
        check.frame = std::uint32_t(Integer(row[0], what + " frame", 0, std::int64_t(frames) - 1));
        if (!checks.empty() && check.frame <= checks.back().frame) Refuse(what + " does not come after the one before");
        const std::string hex = Text(row[1], what + " fingerprint", 16);
        // Text() only caps the length, so a shorter string is refused here. Sixteen hex digits
        // fill exactly 64 bits, which means the conversion below can neither overflow nor stop at
        // a stray character.
        if (hex.size() != 16 || hex.find_first_not_of("0123456789abcdef") != std::string::npos)
            Refuse(what + " fingerprint is not 16 hex digits");
        check.fingerprint = std::stoull(hex, nullptr, 16);
        checks.push_back(check);
    }
    return checks;
}

// Fills the digits from the right, four bits at a time, so 42 becomes fourteen zeros and then
// "2a". The fixed width and lower case are what ReadChecks() demands.
std::string Hex(std::uint64_t v) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4) s[std::size_t(i)] = kDigits[v & 0xfu];
    return s;
}

std::vector<Replay::StoredValue> ReadStored(const json& object) {
    if (!object.is_object()) Refuse("\"stored\" is not an object");
    const auto& allowed = Replay::StoredKeys();
    std::vector<Replay::StoredValue> values;
    for (const auto& [key, value] : object.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) Refuse("\"stored\" names a value no fight reads: \"" + key + "\"");
        Replay::StoredValue stored;
        stored.key = key;
        // The JSON type decides how the value is kept: a string stays text, and anything else must
        // be a whole number that fits an int, or Integer() refuses it.
        if (value.is_string()) stored.stringValue = Text(value, "stored " + key, 64);
        else {
            stored.isInt = true;
            stored.intValue = int(Integer(value, "stored " + key, INT32_MIN, INT32_MAX));
        }
        values.push_back(stored);
    }
    return values;
}

// Requires all four fields, though nothing here compares them with the fight itself. Level 0 is
// accepted, unlike in the replay's own level, since an Outcome starts out with it.
Replay::Outcome ReadClaim(const json& object) {
    OnlyFields(object, {"result", "level", "wave", "coins"}, "\"claim\"");
    Replay::Outcome claim;
    claim.result = Text(Field(object, "result"), "the claimed result", 8);
    if (claim.result != "win" && claim.result != "lose" && claim.result != "none") Refuse("the claimed result is not win, lose or none");
    claim.level = int(Integer(Field(object, "level"), "the claimed level", 0, INT32_MAX));
    claim.wave = int(Integer(Field(object, "wave"), "the claimed wave", 0, INT32_MAX));
    // May be negative, as the coins are the difference between two balances.
    claim.coins = Integer(Field(object, "coins"), "the claimed coins", INT64_MIN, INT64_MAX);
    return claim;
}

// The clock as a fight found it: [scaled seconds, unscaled seconds, time scale].
void ReadClock(const json& row, Replay& replay) {
    if (!row.is_array() || row.size() != 3) Refuse("\"clock\" is not [seconds, unscaled seconds, time scale]");
    // The two clocks are doubles, so they are read at full precision, without the single-precision
    // test in Real() that the time scale must pass.
    const auto seconds = [](const json& value, const std::string& what) {
        if (!value.is_number()) Refuse(what + " is not a number");
        const double d = value.get<double>();
        if (!(d >= 0.0 && d <= Replay::kMaxClock)) Refuse(what + " is out of range");
        return d;
    };
    replay.clock = seconds(row[0], "the clock");
    replay.unscaledClock = seconds(row[1], "the unscaled clock");
    replay.timeScale = Real(row[2], "the time scale", 0.0f, Replay::kMaxTimeScale);
}

// The advertisement up at the start: [] or [kind, seconds it had been up].
void ReadAdvert(const json& row, Replay& replay) {
    if (!row.is_array() || (!row.empty() && row.size() != 2)) Refuse("\"advert\" is not [] or [kind, seconds]");
    // An empty list leaves the kind empty and the seconds at zero, which means no advertisement.
    if (row.empty()) return;
    replay.advert = Text(row[0], "the advertisement's kind", 16);
    if (replay.advert != "interstitial" && replay.advert != "rewarded") Refuse("\"advert\" is not an interstitial or a rewarded one");
    // The upper bound is the longest time a recording's frames can cover: 0.1 seconds times 360000
    // frames, about 36000 seconds.
    replay.advertElapsed = Real(row[1], "the advertisement's seconds", 0.0f, Replay::kMaxFrameTime * float(Replay::kMaxFrames));
}

Replay Read(const json& doc) {
    OnlyFields(doc, {"format", "rules", "seed", "scene", "level", "clock", "advert", "ads", "stored", "frame_times", "inputs", "checks", "claim"}, "the replay");
    if (Text(Field(doc, "format"), "\"format\"", 32) != kFormat) Refuse("not a replay of this game");
    Replay replay;
    replay.rulesVersion = int(Integer(Field(doc, "rules"), "\"rules\"", 0, INT32_MAX));
    // Only an exact match is played, so a recording under newer rules is refused just like an
    // older one. Testing this ahead of the other values tells the user about the rules instead of
    // some field that changed with them.
    if (replay.rulesVersion != Replay::kRulesVersion)
        Refuse("recorded under rules " + std::to_string(replay.rulesVersion) + "; this game plays rules " + std::to_string(Replay::kRulesVersion));
    const json& seed = Field(doc, "seed");
    // Integer() stops at the signed range, but a seed may use all 64 bits, so it has its own test.
    // 18446744073709551615 is a valid seed and -1 is not.
    if (!seed.is_number_unsigned() && !(seed.is_number_integer() && seed.get<std::int64_t>() >= 0)) Refuse("\"seed\" is not a whole number from 0 up");
    replay.seed = seed.get<std::uint64_t>();
    replay.scene = Text(Field(doc, "scene"), "\"scene\"", 32);
    if (!Replay::IsFightScene(replay.scene)) Refuse("\"scene\" is not a fight's scene");
    replay.level = int(Integer(Field(doc, "level"), "\"level\"", 1, LevelManager::MaxLevel));
    ReadClock(Field(doc, "clock"), replay);
    ReadAdvert(Field(doc, "advert"), replay);
    replay.ads = Text(Field(doc, "ads"), "\"ads\"", 8);
    if (!replay.ads.empty() && replay.ads != "finish" && replay.ads != "skip" && replay.ads != "fail")
        Refuse("\"ads\" is not finish, skip, fail or empty");
    replay.stored = ReadStored(Field(doc, "stored"));
    // Read before the inputs and checks, which need the number of frames.
    replay.frameTimes = ReadFrameTimes(Field(doc, "frame_times"));
    replay.inputs = ReadInputs(Field(doc, "inputs"), replay.frameTimes.size());
    // The only field that may be left out; the list of checks then stays empty.
    if (doc.contains("checks")) replay.checks = ReadChecks(doc["checks"], replay.frameTimes.size());
    replay.claim = ReadClaim(Field(doc, "claim"));
    return replay;
}

} // namespace

std::string ReplayFile::ToJson(const Replay& replay) {
    json doc;
    doc["format"] = kFormat;
    doc["rules"] = replay.rulesVersion;
    doc["seed"] = replay.seed;
    doc["scene"] = replay.scene;
    doc["level"] = replay.level;
    // Widening a float to a double is exact, so the value written passes the single-precision test
    // when it is read back.
    doc["clock"] = json::array({replay.clock, replay.unscaledClock, double(replay.timeScale)});
    doc["advert"] = replay.advert.empty() ? json::array() : json::array({replay.advert, double(replay.advertElapsed)});
    doc["ads"] = replay.ads;
    json stored = json::object();
    for (const Replay::StoredValue& v : replay.stored) stored[v.key] = v.isInt ? json(v.intValue) : json(v.stringValue);
    doc["stored"] = stored;
    json runs = json::array();
    for (std::size_t i = 0; i < replay.frameTimes.size();) {
        // Runs of the same bits: a run of NaN (never equal to itself) still moves on.
        std::size_t j = i + 1;
        while (j < replay.frameTimes.size() && replay.frameTimes[j] == replay.frameTimes[i]) ++j;
        // The count is the distance between the two indexes: times a, a, b give [a, 2] and [b, 1].
        runs.push_back(json::array({double(replay.frameTimes[i]), j - i}));
        i = j;
    }
    doc["frame_times"] = runs;
    json inputs = json::array();
    for (const Replay::Input& input : replay.inputs) inputs.push_back(InputToJson(input));
    doc["inputs"] = inputs;
    json checks = json::array();
    for (const Replay::Check& c : replay.checks) checks.push_back(json::array({c.frame, Hex(c.fingerprint)}));
    doc["checks"] = checks;
    doc["claim"] = {{"result", replay.claim.result}, {"level", replay.claim.level}, {"wave", replay.claim.wave}, {"coins", replay.claim.coins}};
    return doc.dump() + "\n";
}

std::optional<Replay> ReplayFile::Parse(const std::string& text, std::string& error) {
    if (text.size() > Replay::kMaxFileBytes) {
        error = "larger than " + std::to_string(Replay::kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    // Deep nesting is refused before the parser recurses into it.
    std::size_t depth = 0, deepest = 0;
    for (const char c : text) {
        if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        else if ((c == ']' || c == '}') && depth > 0) --depth;
    }
    if (deepest > 8) {
        error = "nested too deep";
        return std::nullopt;
    }
    // A Refusal is no standard exception and needs its own handler. The second one takes the
    // library's errors, chiefly from parsing. Either way control falls through to the empty
    // result, with the reason set.
    try {
        return Read(json::parse(text));
    } catch (const Refusal& r) {
        error = r.reason;
    } catch (const json::exception&) {
        error = "not well-formed JSON";
    }
    return std::nullopt;
}

std::optional<Replay> ReplayFile::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::string text;
    // One byte past the limit is enough to refuse the file without reading it all.
    text.resize(Replay::kMaxFileBytes + 1);
    // A file shorter than the buffer puts the stream in a failed state, which is the normal case
    // here. The number of bytes read is therefore used instead of testing the stream.
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(std::size_t(in.gcount()));
    auto replay = Parse(text, error);
    if (!replay) error = path + ": " + error;
    return replay;
}

bool ReplayFile::Save(const Replay& replay, const std::string& path, std::string& error) {
    // Opening empties an existing file at once, so its old contents are gone even if the write
    // then fails.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ToJson(replay);
    // Closed before the test, because closing flushes the last bytes and only then does a full
    // disk show in the stream's state.
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace brawler
