/*
 * Builds skeleton data from JSON by two routes that must end in the same result. FromText first
 * streams the text through a JsonCursor; when that route throws Unsupported, the half-built object
 * is dropped and the text is parsed again as a JSON tree, whose readers report errors by field.
 * Both routes resolve bones, then slots, then skins, then animations, since each stage looks up
 * names of the earlier ones and attachment ids are handed out along the way. The streaming route
 * leaves bone timelines as a checked range of the kept text, which FindAnimation turns into an
 * Animation on first request. Load puts a mutex-guarded cache in front of all this.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/core/AssetError.h"
#include "engine/core/JsonCursor.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

// The mutex guards byPath. The map holds owning pointers, so a loaded skeleton stays in memory
// until ClearCache even when nothing else uses it.
struct Cache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const SkeletonData>> byPath;
};

// A function-local static is constructed on the first call, and the language makes that
// construction thread-safe, so loads may begin on several threads at once.
Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The member names of an object, in the JSON library's (sorted) order: name-keyed
// tables carry no order of their own; draw order comes from the slots array.
std::vector<std::string> Keys(const JsonReader& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.Json().items()) keys.push_back(item.key());
    return keys;
}

// A key without a curve is linear. Fail has to throw here: the function has no value to return
// after the last check, and the string branch would otherwise run on into the array test.
Curve ParseCurve(const JsonReader& key) {
    if (!key.Has("curve")) return Curve::Linear();
    const auto& curve = key.Json()["curve"];
    if (curve.is_string()) {
        const auto name = curve.get<std::string>();
        if (name == "linear") return Curve::Linear();
        if (name == "stepped") return Curve::Stepped();
        key.Fail("curve", "is \"" + name + "\", expected \"linear\", \"stepped\" or [c1x, c1y, c2x, c2y]");
    }
    // The element types are tested before the conversions, so an array such as [0.2, 0, "a", 1]
    // gets the field's own error rather than the JSON library's conversion exception.
    if (curve.is_array() && curve.size() == 4 &&
        std::all_of(curve.begin(), curve.end(), [](const nlohmann::json& v) { return v.is_number(); }))
        return Curve::Bezier(curve[0].get<float>(), curve[1].get<float>(), curve[2].get<float>(), curve[3].get<float>());
    key.Fail("curve", "expected \"linear\", \"stepped\" or [c1x, c1y, c2x, c2y]");
}

// Used for each key on the tree route. The streaming route makes the same test in ScanKey, so a
// rule changed here must change there too.
float ParseTime(const JsonReader& key) {
    const auto time = key.Get<float>("time");
    if (time < 0.0f) key.Fail("time", "must not be negative");
    return time;
}

std::vector<Animation::FloatKey> ParseRotate(const JsonReader& timeline) {
    std::vector<Animation::FloatKey> keys;
    for (const auto& key : timeline.Array("rotate"))
        keys.push_back({ParseTime(key), key.Get<float>("value", 0.0f), ParseCurve(key)});
    return keys;
}

// The fallback fills a missing axis and differs by field: 0 for translate, 1 for scale. A scale
// key {"time": 0.5, "x": 2} becomes (2, 1), leaving y unscaled.
std::vector<Animation::PairKey> ParsePairs(const JsonReader& timeline, const std::string& field, float fallback) {
    std::vector<Animation::PairKey> keys;
    for (const auto& key : timeline.Array(field))
        keys.push_back({ParseTime(key), {key.Get<float>("x", fallback), key.Get<float>("y", fallback)}, ParseCurve(key)});
    return keys;
}

// Latest time of any key in the lists: the duration when none is given.
template <class... Lists>
float LastTime(const Lists&... lists) {
    // Starting from 0 gives empty lists a duration of 0. The scan looks at every key instead of
    // the last one, so it does not depend on the keys being sorted.
    float last = 0.0f;
    auto see = [&last](const auto& keys) {
        for (const auto& k : keys) last = std::max(last, k.time);
    };
    (see(lists), ...);
    return last;
}

using Unsupported = JsonCursor::Unsupported;

// The index of the first of a list's entries of a name, or -1.
template <class List>
int IndexByName(const List& list, std::string_view name) {
    // A linear search over whatever the list holds so far. The bone readers rely on that: during
    // loading, a name is found only if its entry has already been added.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return int(i);
    return -1;
}

// One key of any timeline or the event list as text: the fields each kind reads,
// checked as they are read, so that a load can check keys it reads later.
struct KeyText {
    // These are views into the text being read, so a KeyText must not outlive it. An empty view
    // means the key did not have that field.
    std::string_view time, value, x, y;
    std::string_view curve;                        // "linear", "stepped", or empty for bezier/none
    std::array<std::string_view, 4> bezier;        // set when a bezier is given
    std::optional<std::string_view> name;          // unset when missing or null
};

// Accepts the same forms as ParseCurve, but reports a mismatch with Unsupported, which sends the
// whole text to the tree route for a proper message.
void ScanCurve(JsonCursor& text, KeyText& k) {
    if (text.IsString()) {
        k.curve = text.String();
        if (k.curve != "linear" && k.curve != "stepped") throw Unsupported();
        return;
    }
    std::size_t count = 0;
    text.BeginArray();
    while (text.NextItem()) {
        // Tested before the write, so a fifth number throws instead of running past the array. The
        // test after the loop catches fewer than four.
        if (count == k.bezier.size()) throw Unsupported();
        k.bezier[count++] = text.FloatText();
    }
    if (count != k.bezier.size()) throw Unsupported();
}

// Fills in the fields the key has: k starts empty for a key that is read, while a
// check reuses one KeyText (only the time, which every key has, is looked at).
void ScanKey(JsonCursor& text, KeyText& k) {
    unsigned seen = 0;
    text.BeginObject();
    // NextField returns the position of the name in this list, and the cases below depend on it:
    // reordering the names means renumbering the cases.
    for (int field; (field = text.NextField({"time", "value", "x", "y", "curve", "name"}, seen)) >= 0;) {
        switch (field) {
            case 0: k.time = text.FloatText(); break;
            case 1: k.value = text.FloatText(); break;
            case 2: k.x = text.FloatText(); break;
            case 3: k.y = text.FloatText(); break;
            case 4: ScanCurve(text, k); break;
            default:
                // A null name is consumed but leaves the field unset, so it counts the same as a
                // missing one.
                if (!text.Null()) k.name = text.String();
        }
    }
    // The presence test comes first. When CheckKeys reuses one KeyText, k.time could still hold
    // the previous key's text, and the test on seen is what rejects a key without its own time.
    if (!JsonCursor::Has(seen, 0) || JsonCursor::IsNegative(k.time)) throw Unsupported();
}

// A key's values, read from its checked text.
struct TextKey {
    float time = 0.0f;
    float value = 0.0f;
    std::optional<float> x, y;
    Curve curve;
    std::optional<std::string> name;
};

// Expects text that ScanKey has accepted. Missing x and y stay unset instead of becoming 0,
// because the right default depends on the timeline and only the caller knows it.
TextKey ReadKey(const KeyText& text) {
    auto number = [](std::string_view n) { return n.empty() ? std::optional<float>() : JsonCursor::ToFloat(n); };
    TextKey k;
    k.time = JsonCursor::ToFloat(text.time);
    k.value = number(text.value).value_or(0.0f);
    k.x = number(text.x);
    k.y = number(text.y);
    // "linear" and a missing curve both fall through and keep Curve's default value. Looking at
    // bezier[0] alone is enough, since ScanCurve accepts either all four numbers or none.
    if (text.curve == "stepped") k.curve = Curve::Stepped();
    else if (!text.bezier[0].empty())
        k.curve = Curve::Bezier(JsonCursor::ToFloat(text.bezier[0]), JsonCursor::ToFloat(text.bezier[1]),
                                JsonCursor::ToFloat(text.bezier[2]), JsonCursor::ToFloat(text.bezier[3]));
    if (text.name) k.name = std::string(*text.name);
    return k;
}

std::vector<TextKey> ReadKeys(JsonCursor& text) {
    std::vector<TextKey> keys;
    text.BeginArray();
    while (text.NextItem()) {
        // A fresh KeyText for each key. Sharing one would let a field missing from this key take
        // the value of the key before it.
        KeyText k;
        ScanKey(text, k);
        keys.push_back(ReadKey(k));
    }
    return keys;
}

void CheckKeys(JsonCursor& text) {
    KeyText k;
    text.BeginArray();
    while (text.NextItem()) ScanKey(text, k);
}

// Runs when an animation is first built, over text that CheckBoneTimeline accepted at load. The
// two must accept the same fields and keys, or a build could fail long after its load succeeded.
Animation::BoneTimeline ReadBoneTimeline(JsonCursor& text) {
    unsigned seen = 0;
    Animation::BoneTimeline t;
    auto pairs = [&text](float fallback) {
        std::vector<Animation::PairKey> out;
        // Each axis falls back on its own, so a translate key with only "y": 3 becomes (0, 3),
        // matching ParsePairs on the tree route.
        for (const TextKey& k : ReadKeys(text)) out.push_back({k.time, {k.x.value_or(fallback), k.y.value_or(fallback)}, k.curve});
        return out;
    };
    text.BeginObject();
    for (int field; (field = text.NextField({"rotate", "translate", "scale"}, seen)) >= 0;) {
        if (field == 0)
            for (const TextKey& k : ReadKeys(text)) t.rotate.push_back({k.time, k.value, k.curve});
        else
            (field == 1 ? t.translate : t.scale) = pairs(field == 1 ? 0.0f : 1.0f);
    }
    return t;
}

// What ReadBoneTimeline reads, checked without working out its numbers.
void CheckBoneTimeline(JsonCursor& text) {
    // The three lists share one key syntax, so the field's index is not needed beyond its sign,
    // which ends the loop.
    unsigned seen = 0;
    text.BeginObject();
    while (text.NextField({"rotate", "translate", "scale"}, seen) >= 0) CheckKeys(text);
}

// The names of a table of bone timelines, each checked; the names stay in the text.
std::vector<std::string_view> CheckBoneTimelines(JsonCursor& text) {
    std::vector<std::string_view> names;
    std::string_view name;
    text.BeginObject();
    while (text.NextKey(name)) {
        names.push_back(name);
        CheckBoneTimeline(text);
    }
    return names;
}

// Members of an object of name-keyed tables, in the tree's (sorted) order.
template <class T, class Read>
std::map<std::string, T> ReadTable(JsonCursor& text, Read&& read) {
    std::map<std::string, T> table;
    std::string_view name;
    text.BeginObject();
    // A repeated name makes emplace report false and gives up the streaming route. The reader has
    // to consume exactly one value, leaving the cursor at the next member; nested tables such as
    // the skins work by passing another ReadTable as the reader.
    while (text.NextKey(name))
        if (!table.emplace(std::string(name), read(text)).second) throw Unsupported();
    return table;
}

} // namespace

// What is read first and resolved once the whole text is in: the tree's order of
// things (slots name bones, skins and animations name slots, names are interned in
// that order) need not be the text's.
struct SkeletonData::TextSlot {
    std::string name;
    std::string bone;
    std::optional<std::string> attachment;
};

// An animation as read from the text, before its names are resolved and interned
// in the order the tree gives them. Its bone timelines, nearly all of its numbers,
// are only checked and their place kept.
struct SkeletonData::TextAnimation {
    // Unset means the duration is worked out from the latest key when the animation is built.
    std::optional<float> duration;
    // Views into the cursor's text, which FromText's caller keeps alive; AddAnimation uses them
    // before the constructor returns.
    std::vector<std::string_view> bones; // the names of the bone timelines, in the text's order
    std::size_t bonesBegin = 0, bonesSize = 0;
    std::map<std::string, std::vector<TextKey>> slots;
    std::vector<TextKey> events;
};

// Bones go straight into bones_ because a parent may only name an earlier bone of the same array.
// Everything that refers to another section is held as names until the text has been read, so
// "animations" may come before "bones" in the file. text_ keeps the whole text because the offsets
// stored with each animation index into it.
SkeletonData::SkeletonData(JsonCursor& text, const std::string& file) : text_(text.Text()), file_(file) {
    unsigned seen = 0;
    std::vector<TextSlot> slots;
    TextSkins skins;
    std::map<std::string, TextAnimation> animations;
    using Attachments = std::map<std::string, Attachment>;
    text.BeginObject();
    for (int field; (field = text.NextField({"name", "bones", "slots", "skins", "animations"}, seen)) >= 0;) {
        switch (field) {
            case 0: name_ = std::string(text.String()); break;
            case 1: ReadBones(text); break;
            case 2: slots = ReadSlots(text); break;
            case 3:
                skins = ReadTable<TextSkins::mapped_type>(text, [](JsonCursor& skin) {
                    return ReadTable<Attachments>(skin, [](JsonCursor& slot) { return ReadTable<Attachment>(slot, Attachment::Read); });
                });
                break;
            default: animations = ReadTable<TextAnimation>(text, ReadAnimation);
        }
    }
    text.End();
    // Only the bones are required. Slots, skins and animations may be missing and stay empty.
    if (!JsonCursor::Has(seen, 1)) throw Unsupported();
    // With no name given, the file name without its extension is used: "Skeletons/Fighter.json"
    // gives "Fighter".
    if (!JsonCursor::Has(seen, 0)) name_ = std::filesystem::path(file).stem().string();
    // This order matters. AddSkins sizes its tables by slots_, and attachment ids are numbered in
    // order of first mention across slots, skins and animations. The tree route goes through them
    // in the same order, so both give a name the same id.
    AddSlots(slots);
    AddSkins(skins);
    defaultSkin_ = FindSkin("default");
    for (auto& [name, animation] : animations) AddAnimation(name, animation);
}

void SkeletonData::ReadBones(JsonCursor& text) {
    text.BeginArray();
    while (text.NextItem()) {
        unsigned seen = 0;
        BoneData b;
        std::optional<std::string> parent;
        // Pointers into this round's b, in the order of the field list from "x" on: field 2 ("x")
        // writes numbers[0] and field 7 ("length") writes numbers[5]. A field inserted into the
        // list needs its place here too. Fields not given keep the defaults of BoneData.
        float* const numbers[] = {&b.x, &b.y, &b.rotation, &b.scaleX, &b.scaleY, &b.length};
        text.BeginObject();
        for (int field; (field = text.NextField({"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"}, seen)) >= 0;) {
            if (field == 0) b.name = std::string(text.String());
            else if (field > 1) *numbers[field - 2] = text.Float();
            else if (!text.Null()) parent = std::string(text.String());
        }
        // b is not in bones_ yet, so a match here is a true duplicate.
        if (!JsonCursor::Has(seen, 0) || FindBone(b.name) >= 0) throw Unsupported();
        // Only earlier bones can be found, so a parent's index is lower than its child's and a
        // bone naming itself is refused. Parent chains therefore cannot form a cycle.
        if (parent && (b.parent = FindBone(*parent)) < 0) throw Unsupported();
        bones_.push_back(std::move(b));
    }
    if (bones_.empty()) throw Unsupported();
}

// Static because it touches no members: the bone stays a name here, as the bones may come later in
// the text.
std::vector<SkeletonData::TextSlot> SkeletonData::ReadSlots(JsonCursor& text) {
    std::vector<TextSlot> slots;
    text.BeginArray();
    while (text.NextItem()) {
        unsigned seen = 0;
        TextSlot s;
        text.BeginObject();
        for (int field; (field = text.NextField({"name", "bone", "attachment"}, seen)) >= 0;) {
            if (field == 0) s.name = std::string(text.String());
            else if (field == 1) s.bone = std::string(text.String());
            else if (!text.Null()) s.attachment = std::string(text.String());
        }
        if (!JsonCursor::Has(seen, 0) || !JsonCursor::Has(seen, 1)) throw Unsupported();
        slots.push_back(std::move(s));
    }
    return slots;
}

// Needs bones_ complete. The order of slots_ is the text's array order, which is the draw order,
// so it must not be sorted.
void SkeletonData::AddSlots(const std::vector<TextSlot>& slots) {
    for (const TextSlot& text : slots) {
        SlotData s;
        s.name = text.name;
        if (FindSlot(s.name) >= 0 || (s.bone = FindBone(text.bone)) < 0) throw Unsupported();
        if (text.attachment) s.attachment = InternAttachmentName(*text.attachment);
        slots_.push_back(std::move(s));
    }
}

void SkeletonData::AddSkins(const TextSkins& skins) {
    for (const auto& [skinName, slots] : skins) {
        Skin s;
        s.name = skinName;
        // One table per slot, even if the skin says nothing about it, so that a slot index can be
        // used directly on the skin.
        s.slots.resize(slots_.size());
        for (const auto& [slotName, attachments] : slots) {
            const int slot = FindSlot(slotName);
            if (slot < 0) throw Unsupported();
            for (const auto& [attachmentName, a] : attachments)
                s.slots[std::size_t(slot)].emplace(InternAttachmentName(attachmentName), a);
        }
        skins_.push_back(std::move(s));
    }
}

SkeletonData::TextAnimation SkeletonData::ReadAnimation(JsonCursor& text) {
    unsigned seen = 0;
    TextAnimation a;
    text.BeginObject();
    for (int field; (field = text.NextField({"duration", "bones", "slots", "events"}, seen)) >= 0;) {
        switch (field) {
            case 0: a.duration = text.Float(); break;
            case 1:
                // The offset is taken before the check consumes the table and again after it, so
                // the range covers the table's text. bonesSize stays 0 only when there is no
                // "bones" member; even an empty table takes up its two braces.
                a.bonesBegin = text.Offset();
                a.bones = CheckBoneTimelines(text);
                a.bonesSize = text.Offset() - a.bonesBegin;
                break;
            case 2:
                a.slots = ReadTable<std::vector<TextKey>>(text, [](JsonCursor& timeline) {
                    unsigned members = 0;
                    std::vector<TextKey> keys;
                    timeline.BeginObject();
                    while (timeline.NextField({"attachment"}, members) >= 0) keys = ReadKeys(timeline);
                    // A slot timeline without an "attachment" list is not accepted. An empty list
                    // is, and gives a timeline with no keys.
                    if (!members) throw Unsupported();
                    return keys;
                });
                break;
            default:
                a.events = ReadKeys(text);
                // AddAnimation dereferences each event's name without testing it, and relies on
                // this check.
                for (const TextKey& e : a.events)
                    if (!e.name) throw Unsupported();
        }
    }
    return a;
}

void SkeletonData::AddAnimation(const std::string& name, TextAnimation& text) {
    // Each a bone, none twice: what the tree reads of them otherwise is not the text's.
    std::vector<bool> timed(bones_.size());
    for (const std::string_view boneName : text.bones) {
        const int bone = IndexByName(bones_, boneName);
        // BuildAnimation looks these names up again without testing for -1, so an unknown bone has
        // to be refused here, at load.
        if (bone < 0 || timed[std::size_t(bone)]) throw Unsupported();
        timed[std::size_t(bone)] = true;
    }
    std::vector<Animation::SlotTimeline> slotTimelines;
    for (const auto& [slotName, keys] : text.slots) {
        Animation::SlotTimeline t;
        t.slot = FindSlot(slotName);
        if (t.slot < 0) throw Unsupported();
        // A key without a name gets -1, the id for showing nothing. Names are interned now and not
        // at the first build, because a build runs under a const lookup and must not change the id
        // tables.
        for (const TextKey& k : keys) t.keys.push_back({k.time, k.name ? InternAttachmentName(*k.name) : -1});
        slotTimelines.push_back(std::move(t));
    }
    std::vector<Animation::EventKey> events;
    for (const TextKey& e : text.events) events.push_back({e.time, *e.name});
    // An event exactly at the duration is allowed: with duration 1, an event at 1.0 passes and one
    // at 1.1 does not. Bone and slot keys are not held to this limit.
    if (text.duration && (*text.duration < 0.0f || LastTime(events) > *text.duration)) throw Unsupported();

    // Filled in place inside the map, because the std::once_flag it contains can be neither copied
    // nor moved.
    LazyAnimation& lazy = animations_[name];
    lazy.bonesBegin = text.bonesBegin;
    lazy.bonesSize = text.bonesSize;
    lazy.duration = text.duration;
    lazy.slots = std::move(slotTimelines);
    lazy.events = std::move(events);
}

// Must be reached through the once flag in FindAnimation, as it writes mutable members without a
// lock. If it throws, the flag stays unset and a later request tries again; slots and events are
// still whole then, since they are moved out only in the last step.
void SkeletonData::BuildAnimation(const std::string& name, const LazyAnimation& lazy) const {
    // Animations from the tree route arrive already built and have no text range to read.
    if (lazy.built) return;
    std::vector<Animation::BoneTimeline> boneTimelines;
    if (lazy.bonesSize > 0) {
        try {
            // The cursor sees only this animation's table. ReadTable returns it sorted by bone
            // name, the order in which the tree route lists its timelines.
            JsonCursor text(std::string_view(text_).substr(lazy.bonesBegin, lazy.bonesSize));
            for (auto& [boneName, timeline] : ReadTable<Animation::BoneTimeline>(text, ReadBoneTimeline)) {
                timeline.bone = FindBone(boneName);
                boneTimelines.push_back(std::move(timeline));
            }
        } catch (const Unsupported&) {
            // The load checked all this text; were it to read otherwise now, say where.
            throw AssetError(file_, "animations." + name + ".bones", "no longer reads as it was checked");
        }
    }
    // Takes the latest key of any kind unless a duration is given, which then wins even if
    // shorter. Events ending at 0.4, bones at 1.2 and slots at 0.8 give 1.2; a stated duration of
    // 2 gives 2.
    float duration = LastTime(lazy.events);
    for (const auto& t : boneTimelines) duration = std::max(duration, LastTime(t.rotate, t.translate, t.scale));
    for (const auto& t : lazy.slots) duration = std::max(duration, LastTime(t.keys));
    if (lazy.duration) duration = *lazy.duration;
    lazy.built.emplace(name, duration, std::move(boneTimelines), std::move(lazy.slots), std::move(lazy.events));
}

// A slot out of range or an id the skin lacks gives null. The pointer leads into the skin's own
// map, so it is valid as long as the skeleton data is.
const Attachment* SkeletonData::Skin::Find(int slot, int nameId) const {
    if (slot < 0 || std::size_t(slot) >= slots.size()) return nullptr;
    const auto& table = slots[std::size_t(slot)];
    const auto it = table.find(nameId);
    return it == table.end() ? nullptr : &it->second;
}

SkeletonData::SkeletonData(const nlohmann::json& json, const std::string& file) {
    if (!json.is_object()) throw AssetError(file, "", "a skeleton must be a JSON object");
    const JsonReader root(json, file);
    name_ = root.Get<std::string>("name", std::filesystem::path(file).stem().string());
    // The order is required: slots look up bones, skins look up slots and animations look up both.
    ParseBones(root);
    ParseSlots(root);
    ParseSkins(root);
    ParseAnimations(root);
}

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const nlohmann::json& json, const std::string& file) {
    try {
        return std::make_shared<const SkeletonData>(json, file);
    } catch (const nlohmann::json::exception& e) {
        // A read the field checks did not cover: still an error of this file.
        throw AssetError(file, "", std::string("is malformed: ") + e.what());
    }
}

std::shared_ptr<const SkeletonData> SkeletonData::FromText(std::string_view text, const std::string& file) {
    try {
        JsonCursor cursor(text);
        return std::make_shared<const SkeletonData>(cursor, file);
    } catch (const JsonCursor::Unsupported&) {
        // The text is read again from the start, and what this route throws is what the caller
        // sees. Text that is valid but beyond the cursor still loads here, only with its
        // animations built at once.
        return FromJson(Resources::ParseJson(text, file), file);
    }
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    // The resolved path is both the cache key and the file name shown in errors.
    const std::string key = Resources::PathOf(path).string();
    Cache& cache = TheCache();
    {
        std::lock_guard lock(cache.mutex);
        if (const auto it = cache.byPath.find(key); it != cache.byPath.end()) return it->second;
    }
    // Done without the lock, so a slow load does not hold up others. Two threads may then read the
    // same file; emplace keeps whichever was stored first and both return that one. A load that
    // throws stores nothing, so the next call tries again.
    auto data = FromText(Resources::LoadText(path), key);
    std::lock_guard lock(cache.mutex);
    return cache.byPath.emplace(key, std::move(data)).first->second;
}

// Drops only the cache's own references. Skeletons in use keep their data, and the next Load of
// the same path makes a separate instance.
void SkeletonData::ClearCache() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.byPath.clear();
}

// The counterpart of ReadBones, with a message for each failure. The rules and defaults of the two
// must stay the same, or a skeleton would change with the route that read it.
void SkeletonData::ParseBones(const JsonReader& root) {
    const auto list = root.Array("bones");
    if (list.empty()) root.Fail("bones", "needs at least one bone");
    for (const auto& bone : list) {
        BoneData b;
        b.name = bone.Get<std::string>("name");
        if (FindBone(b.name) >= 0) bone.Fail("name", "repeats the bone \"" + b.name + "\"");
        // A null parent is treated like a missing one and leaves the bone a root with parent -1.
        if (bone.Has("parent") && !bone.Json()["parent"].is_null()) {
            const auto parent = bone.Get<std::string>("parent");
            b.parent = FindBone(parent);
            if (b.parent < 0) bone.Fail("parent", "names \"" + parent + "\", which is not an earlier bone");
        }
        b.x = bone.Get<float>("x", 0.0f);
        b.y = bone.Get<float>("y", 0.0f);
        b.rotation = bone.Get<float>("rotation", 0.0f);
        b.scaleX = bone.Get<float>("scaleX", 1.0f);
        b.scaleY = bone.Get<float>("scaleY", 1.0f);
        b.length = bone.Get<float>("length", 0.0f);
        bones_.push_back(std::move(b));
    }
}

void SkeletonData::ParseSlots(const JsonReader& root) {
    if (!root.Has("slots")) return;
    for (const auto& slot : root.Array("slots")) {
        SlotData s;
        s.name = slot.Get<std::string>("name");
        if (FindSlot(s.name) >= 0) slot.Fail("name", "repeats the slot \"" + s.name + "\"");
        const auto bone = slot.Get<std::string>("bone");
        s.bone = FindBone(bone);
        if (s.bone < 0) slot.Fail("bone", "names \"" + bone + "\", which is not a bone");
        if (slot.Has("attachment") && !slot.Json()["attachment"].is_null())
            s.attachment = InternAttachmentName(slot.Get<std::string>("attachment"));
        slots_.push_back(std::move(s));
    }
}

void SkeletonData::ParseSkins(const JsonReader& root) {
    if (root.Has("skins")) {
        const JsonReader skins = root.Child("skins");
        for (const auto& skinName : Keys(skins)) {
            const JsonReader skin = skins.Child(skinName);
            Skin s;
            s.name = skinName;
            // Relies on ParseSlots having run. Slots added after this would have no table in the
            // skin.
            s.slots.resize(slots_.size());
            for (const auto& slotName : Keys(skin)) {
                const int slot = FindSlot(slotName);
                if (slot < 0) skin.Fail(slotName, "is not a slot of the skeleton");
                const JsonReader attachments = skin.Child(slotName);
                for (const auto& attachmentName : Keys(attachments)) {
                    Attachment a = Attachment::Parse(attachments.Child(attachmentName));
                    s.slots[std::size_t(slot)].emplace(InternAttachmentName(attachmentName), std::move(a));
                }
            }
            skins_.push_back(std::move(s));
        }
    }
    // Stays -1 when no skin is called "default", including when there are no skins at all;
    // ResolveAttachment then has nothing to fall back on.
    defaultSkin_ = FindSkin("default");
}

void SkeletonData::ParseAnimations(const JsonReader& root) {
    if (!root.Has("animations")) return;
    const JsonReader animations = root.Child("animations");
    // Filling built right away is what makes BuildAnimation return at once for these, so the empty
    // text_ of this route is not read.
    for (const auto& name : Keys(animations)) animations_[name].built.emplace(ParseAnimation(name, animations.Child(name)));
}

// Does in one pass what ReadAnimation, AddAnimation and BuildAnimation share between them on the
// streaming route.
Animation SkeletonData::ParseAnimation(const std::string& name, const JsonReader& json) {
    std::vector<Animation::BoneTimeline> boneTimelines;
    if (json.Has("bones")) {
        const JsonReader bones = json.Child("bones");
        for (const auto& boneName : Keys(bones)) {
            const JsonReader timeline = bones.Child(boneName);
            Animation::BoneTimeline t;
            t.bone = FindBone(boneName);
            if (t.bone < 0) bones.Fail(boneName, "is not a bone of the skeleton");
            if (timeline.Has("rotate")) t.rotate = ParseRotate(timeline);
            if (timeline.Has("translate")) t.translate = ParsePairs(timeline, "translate", 0.0f);
            if (timeline.Has("scale")) t.scale = ParsePairs(timeline, "scale", 1.0f);
            boneTimelines.push_back(std::move(t));
        }
    }
    std::vector<Animation::SlotTimeline> slotTimelines;
    if (json.Has("slots")) {
        const JsonReader slots = json.Child("slots");
        for (const auto& slotName : Keys(slots)) {
            const JsonReader timeline = slots.Child(slotName);
            Animation::SlotTimeline t;
            t.slot = FindSlot(slotName);
            if (t.slot < 0) slots.Fail(slotName, "is not a slot of the skeleton");
            for (const auto& key : timeline.Array("attachment")) {
                const bool empty = !key.Has("name") || key.Json()["name"].is_null();
                t.keys.push_back({ParseTime(key), empty ? -1 : InternAttachmentName(key.Get<std::string>("name"))});
            }
            slotTimelines.push_back(std::move(t));
        }
    }
    std::vector<Animation::EventKey> events;
    if (json.Has("events"))
        for (const auto& e : json.Array("events")) events.push_back({ParseTime(e), e.Get<std::string>("name")});

    float duration = LastTime(events);
    for (const auto& t : boneTimelines) duration = std::max(duration, LastTime(t.rotate, t.translate, t.scale));
    for (const auto& t : slotTimelines) duration = std::max(duration, LastTime(t.keys));
    // A stated duration replaces the computed one and may cut off bone or slot keys, but not
    // events: with events at 0.5 and 1.2, a duration of 1 fails and 1.2 is accepted.
    if (json.Has("duration")) {
        const float lastEvent = LastTime(events);
        duration = json.Get<float>("duration");
        if (duration < 0.0f) json.Fail("duration", "must not be negative");
        if (lastEvent > duration) json.Fail("events", "has an event after the duration");
    }
    return Animation(name, duration, std::move(boneTimelines), std::move(slotTimelines), std::move(events));
}

// The next free id is the current number of names, so ids are dense and index attachmentNames_.
// With "sword" first, it gets 0, "shield" then gets 1, and a second "sword" finds its entry and
// returns 0 again without adding anything.
int SkeletonData::InternAttachmentName(const std::string& name) {
    const auto [it, added] = attachmentIds_.emplace(name, int(attachmentNames_.size()));
    if (added) attachmentNames_.push_back(name);
    return it->second;
}

int SkeletonData::FindBone(const std::string& name) const { return IndexByName(bones_, name); }

int SkeletonData::FindSlot(const std::string& name) const { return IndexByName(slots_, name); }

int SkeletonData::FindSkin(const std::string& name) const { return IndexByName(skins_, name); }

// Names mentioned only by a slot or an animation key have ids as well, so an id alone does not
// mean that some skin has the attachment; ResolveAttachment may still return null for it.
int SkeletonData::FindAttachmentName(const std::string& name) const {
    const auto it = attachmentIds_.find(name);
    return it == attachmentIds_.end() ? -1 : it->second;
}

const std::string& SkeletonData::AttachmentName(int id) const {
    // Returned for -1 and other unknown ids. It is static so that the reference stays valid after
    // the call.
    static const std::string none;
    return id >= 0 && std::size_t(id) < attachmentNames_.size() ? attachmentNames_[std::size_t(id)] : none;
}

// skin must be negative or a valid index into Skins(); a negative one goes straight to the default
// skin. If skin 1 lacks the id for this slot, the default skin is asked next, and null means the
// slot shows nothing.
const Attachment* SkeletonData::ResolveAttachment(int skin, int slot, int nameId) const {
    if (nameId < 0) return nullptr;
    if (skin >= 0 && skin != defaultSkin_)
        if (const Attachment* a = skins_[std::size_t(skin)].Find(slot, nameId)) return a;
    return defaultSkin_ >= 0 ? skins_[std::size_t(defaultSkin_)].Find(slot, nameId) : nullptr;
}

// Lists the names without building any animation. The order comes from the map.
std::vector<std::string> SkeletonData::AnimationNames() const {
    std::vector<std::string> names;
    names.reserve(animations_.size());
    for (const auto& [name, animation] : animations_) names.push_back(name);
    return names;
}

const Animation* SkeletonData::FindAnimation(const std::string& name) const {
    const auto it = animations_.find(name);
    if (it == animations_.end()) return nullptr;
    const LazyAnimation& lazy = it->second;
    // Threads asking for the same animation at once wait here until one build is done, while other
    // animations have their own flags and are not held up. The returned pointer stays valid for
    // the life of the skeleton data, since map entries do not move and built is not reset.
    std::call_once(lazy.once, [&] { BuildAnimation(it->first, lazy); });
    return &*lazy.built;
}

} // namespace engine
