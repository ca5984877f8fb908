/*
 * Turns a skeleton's JSON into index-based tables, filled only during construction, and keeps
 * loaded skeletons in one process-wide cache. Load tries the cache first and parses through
 * FromJson on a miss. The constructor reads bones, slots, skins and animations in turn, each stage
 * resolving names against the tables built before it. Bones, slots and skins are known by their
 * position in a vector and attachment names by interned ids, so a Skeleton can work with numbers
 * while posing.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "engine/core/AssetError.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

// The mutex guards byPath. Each entry owns a reference, so loaded data stays in memory until
// ClearCache even when no skeleton uses it.
struct Cache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const SkeletonData>> byPath;
};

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

// A key without a curve is linear. The function has no return after the last Fail, so it relies on
// Fail never returning.
Curve ParseCurve(const JsonReader& key) {
    if (!key.Has("curve")) return Curve::Linear();
    const auto& curve = key.Json()["curve"];
    if (curve.is_string()) {
        const auto name = curve.get<std::string>();
        if (name == "linear") return Curve::Linear();
        if (name == "stepped") return Curve::Stepped();
        key.Fail("curve", "is \"" + name + "\", expected \"linear\", \"stepped\" or [c1x, c1y, c2x, c2y]");
    }
    // The size and number checks come before the reads, so a wrong array is reported against the
    // curve field instead of failing inside the JSON library.
    if (curve.is_array() && curve.size() == 4 &&
        std::all_of(curve.begin(), curve.end(), [](const nlohmann::json& v) { return v.is_number(); }))
        return Curve::Bezier(curve[0].get<float>(), curve[1].get<float>(), curve[2].get<float>(), curve[3].get<float>());
    key.Fail("curve", "expected \"linear\", \"stepped\" or [c1x, c1y, c2x, c2y]");
}

float ParseTime(const JsonReader& key) {
    const auto time = key.Get<float>("time");
    if (time < 0.0f) key.Fail("time", "must not be negative");
    return time;
}

// Keys stay in file order, without sorting. A key that leaves out its value turns to 0.
std::vector<Animation::FloatKey> ParseRotate(const JsonReader& timeline) {
    std::vector<Animation::FloatKey> keys;
    for (const auto& key : timeline.Array("rotate"))
        keys.push_back({ParseTime(key), key.Get<float>("value", 0.0f), ParseCurve(key)});
    return keys;
}

// The fallback stands in for whichever of x and y is missing, so it must be the value that changes
// nothing: 0 for translation, 1 for scale. A scale key with only x = 2 becomes (2, 1).
std::vector<Animation::PairKey> ParsePairs(const JsonReader& timeline, const std::string& field, float fallback) {
    std::vector<Animation::PairKey> keys;
    for (const auto& key : timeline.Array(field))
        keys.push_back({ParseTime(key), {key.Get<float>("x", fallback), key.Get<float>("y", fallback)}, ParseCurve(key)});
    return keys;
}

// Latest time of any key in the lists: the duration when none is given.
template <class... Lists>
float LastTime(const Lists&... lists) {
    // Every key is compared, not just the last in each list, so the result does not depend on key
    // order. Empty lists give 0.
    float last = 0.0f;
    auto see = [&last](const auto& keys) {
        for (const auto& k : keys) last = std::max(last, k.time);
    };
    (see(lists), ...);
    return last;
}

} // namespace

// Null covers both a slot outside the table and a name the skin lacks there. The pointer leads
// into the skin's own map, so it is good only while the skeleton data lives.
const Attachment* SkeletonData::Skin::Find(int slot, int nameId) const {
    if (slot < 0 || std::size_t(slot) >= slots.size()) return nullptr;
    const auto& table = slots[std::size_t(slot)];
    const auto it = table.find(nameId);
    return it == table.end() ? nullptr : &it->second;
}

SkeletonData::SkeletonData(const nlohmann::json& json, const std::string& file) {
    if (!json.is_object()) throw AssetError(file, "", "a skeleton must be a JSON object");
    const JsonReader root(json, file);
    // Without a name field the file's stem is used: "Skeletons/Fighter.json" gives "Fighter".
    name_ = root.Get<std::string>("name", std::filesystem::path(file).stem().string());
    // This order is required: slots look up bones, skins look up slots, and animations look up
    // both. Moving a stage earlier would make valid names fail as unknown.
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

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    const std::string key = Resources::PathOf(path).string();
    Cache& cache = TheCache();
    {
        std::lock_guard lock(cache.mutex);
        if (const auto it = cache.byPath.find(key); it != cache.byPath.end()) return it->second;
    }
    // Parsing runs without the lock, so a slow load does not hold up other paths. Two threads may
    // then parse the same file; emplace keeps the first result and both callers get that one. A
    // load that throws stores nothing, so the next call tries again.
    auto data = FromJson(Resources::LoadJson(path), key);
    std::lock_guard lock(cache.mutex);
    return cache.byPath.emplace(key, std::move(data)).first->second;
}

// Skeletons already made keep their data through their own shared pointers. A later Load parses
// the file again and returns a separate object.
void SkeletonData::ClearCache() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.byPath.clear();
}

void SkeletonData::ParseBones(const JsonReader& root) {
    const auto list = root.Array("bones");
    if (list.empty()) root.Fail("bones", "needs at least one bone");
    for (const auto& bone : list) {
        BoneData b;
        b.name = bone.Get<std::string>("name");
        if (FindBone(b.name) >= 0) bone.Fail("name", "repeats the bone \"" + b.name + "\"");
        if (bone.Has("parent") && !bone.Json()["parent"].is_null()) {
            const auto parent = bone.Get<std::string>("parent");
            // Only bones already added are searched, and this one is not among them yet. A
            // parent's index is thus lower than its child's, which rules out cycles and lets world
            // transforms be worked out in index order.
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
        // Lookups return the first match, so a second slot of the same name could never be reached
        // by name.
        if (FindSlot(s.name) >= 0) slot.Fail("name", "repeats the slot \"" + s.name + "\"");
        const auto bone = slot.Get<std::string>("bone");
        s.bone = FindBone(bone);
        if (s.bone < 0) slot.Fail("bone", "names \"" + bone + "\", which is not a bone");
        // The name gets its id before any skin is read, and whether or not a skin has it. If none
        // does, the id resolves to null and the slot shows nothing.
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
            // One table per skeleton slot, even for slots this skin does not mention, so that a
            // slot index can be used directly; the unmentioned ones stay empty.
            s.slots.resize(slots_.size());
            for (const auto& slotName : Keys(skin)) {
                const int slot = FindSlot(slotName);
                if (slot < 0) skin.Fail(slotName, "is not a slot of the skeleton");
                const JsonReader attachments = skin.Child(slotName);
                for (const auto& attachmentName : Keys(attachments)) {
                    Attachment a = Attachment::Parse(attachments.Child(attachmentName));
                    // Ids are shared by all skins and slots, so the same name in two skins has one
                    // id. That is what lets a slot keep its shown id when the skin changes.
                    s.slots[std::size_t(slot)].emplace(InternAttachmentName(attachmentName), std::move(a));
                }
            }
            skins_.push_back(std::move(s));
        }
    }
    // Stays -1 when no skin is called "default"; ResolveAttachment then has nothing to fall back
    // on.
    defaultSkin_ = FindSkin("default");
}

void SkeletonData::ParseAnimations(const JsonReader& root) {
    if (!root.Has("animations")) return;
    const JsonReader animations = root.Child("animations");
    for (const auto& name : Keys(animations))
        animations_.emplace(name, ParseAnimation(name, animations.Child(name)));
}

// Bone and slot names are resolved to indices here, so an unknown one fails at load and not during
// play. Kinds of timeline a bone does not have are left as empty lists.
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
                // A missing or null name is a real key with id -1: it hides the slot's attachment
                // from that time on.
                const bool empty = !key.Has("name") || key.Json()["name"].is_null();
                t.keys.push_back({ParseTime(key), empty ? -1 : InternAttachmentName(key.Get<std::string>("name"))});
            }
            slotTimelines.push_back(std::move(t));
        }
    }
    std::vector<Animation::EventKey> events;
    if (json.Has("events"))
        for (const auto& e : json.Array("events")) events.push_back({ParseTime(e), e.Get<std::string>("name")});

    // With the last event at 0.4, the last bone key at 1.2 and the last slot key at 0.9, the
    // duration comes out as 1.2.
    float duration = LastTime(events);
    for (const auto& t : boneTimelines) duration = std::max(duration, LastTime(t.rotate, t.translate, t.scale));
    for (const auto& t : slotTimelines) duration = std::max(duration, LastTime(t.keys));
    if (json.Has("duration")) {
        const float lastEvent = LastTime(events);
        // A given duration replaces the computed one, even when shorter. If keys run to 1.2 and
        // the file says 1.0, the result is 1.0: bone and slot keys past it are accepted, but an
        // event at 1.1 is an error.
        duration = json.Get<float>("duration");
        if (duration < 0.0f) json.Fail("duration", "must not be negative");
        if (lastEvent > duration) json.Fail("events", "has an event after the duration");
    }
    return Animation(name, duration, std::move(boneTimelines), std::move(slotTimelines), std::move(events));
}

// The candidate id is the current count, so with two names stored a new one gets 2. A known name
// leaves the map and the list unchanged and returns its old id. Both must grow together, since
// AttachmentName uses the id as an index into the list.
int SkeletonData::InternAttachmentName(const std::string& name) {
    const auto [it, added] = attachmentIds_.emplace(name, int(attachmentNames_.size()));
    if (added) attachmentNames_.push_back(name);
    return it->second;
}

int SkeletonData::FindBone(const std::string& name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return int(i);
    return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return int(i);
    return -1;
}

int SkeletonData::FindSkin(const std::string& name) const {
    for (std::size_t i = 0; i < skins_.size(); ++i)
        if (skins_[i].name == name) return int(i);
    return -1;
}

int SkeletonData::FindAttachmentName(const std::string& name) const {
    const auto it = attachmentIds_.find(name);
    return it == attachmentIds_.end() ? -1 : it->second;
}

// Returns a reference, so the "nothing" id -1 and ids out of range need a lasting empty string to
// refer to.
const std::string& SkeletonData::AttachmentName(int id) const {
    static const std::string none;
    return id >= 0 && std::size_t(id) < attachmentNames_.size() ? attachmentNames_[std::size_t(id)] : none;
}

// With skin 1 active and "default" at 0, id 3 is sought in skin 1 and then in skin 0. Skin -1, or
// the default itself, goes straight to the second lookup. The skin index is not range checked at
// the top end, so it must come from FindSkin on the same data.
const Attachment* SkeletonData::ResolveAttachment(int skin, int slot, int nameId) const {
    if (nameId < 0) return nullptr;
    if (skin >= 0 && skin != defaultSkin_)
        if (const Attachment* a = skins_[std::size_t(skin)].Find(slot, nameId)) return a;
    return defaultSkin_ >= 0 ? skins_[std::size_t(defaultSkin_)].Find(slot, nameId) : nullptr;
}

std::vector<std::string> SkeletonData::AnimationNames() const {
    std::vector<std::string> names;
    names.reserve(animations_.size());
    for (const auto& [name, animation] : animations_) names.push_back(name);
    return names;
}

const Animation* SkeletonData::FindAnimation(const std::string& name) const {
    const auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

} // namespace engine
