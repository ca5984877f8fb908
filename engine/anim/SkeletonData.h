#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/Attachment.h"

namespace engine {

class JsonCursor;
class JsonReader;

// The shared, immutable description of a skeleton as loaded from
// assets/Skeletons/<Name>.json (format in FORMAT.md): bones parents first, slots in
// draw order, skins, and animations resolved to indices. Attachment names are
// interned to small ids so that posing never compares strings. Instances are cached
// by resource path and shared by every Skeleton made from them, across threads too.
// Read from text, an animation's bone timelines are checked at load but built the
// first time the animation is asked for: a skeleton has many, a scene plays few.
class SkeletonData {
public:
    struct BoneData {
        std::string name;
        int parent = -1; // index of an earlier bone, or -1 for a root
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
    };
    struct SlotData {
        std::string name;
        int bone = 0;
        int attachment = -1; // name id shown in the set-up pose, -1 for none
    };
    struct Skin {
        std::string name;
        std::vector<std::map<int, Attachment>> slots; // per slot index: name id -> attachment
        const Attachment* Find(int slot, int nameId) const;
    };

    // Parses a skeleton; file names the source in AssetError messages.
    SkeletonData(const nlohmann::json& json, const std::string& file);
    // Reads one straight from its text: the same data as parsing the text's JSON
    // tree, or JsonCursor::Unsupported where that would fail or the text is more
    // than the cursor reads (Load then parses the tree).
    SkeletonData(JsonCursor& text, const std::string& file);

    // Cached load by resource path ("Skeletons/Fighter"); throws AssetError.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);
    // Uncached, for generated data and tests.
    static std::shared_ptr<const SkeletonData> FromJson(const nlohmann::json& json, const std::string& file);
    // Uncached, from a file's text: read straight into the data when the cursor
    // takes it, else through the JSON tree (whose errors it throws).
    static std::shared_ptr<const SkeletonData> FromText(std::string_view text, const std::string& file);
    static void ClearCache();

    const std::string& Name() const { return name_; }
    const std::vector<BoneData>& Bones() const { return bones_; }
    const std::vector<SlotData>& Slots() const { return slots_; }
    const std::vector<Skin>& Skins() const { return skins_; }
    int FindBone(const std::string& name) const;
    int FindSlot(const std::string& name) const;
    int FindSkin(const std::string& name) const;
    int DefaultSkin() const { return defaultSkin_; }

    // Interned attachment names; -1 when no skin uses the name.
    int FindAttachmentName(const std::string& name) const;
    const std::string& AttachmentName(int id) const;
    // The attachment a slot shows for a name id: the skin's own first, then "default".
    const Attachment* ResolveAttachment(int skin, int slot, int nameId) const;

    // Sorted by name.
    std::vector<std::string> AnimationNames() const;
    // Builds the animation from its text the first time it is asked for.
    const Animation* FindAnimation(const std::string& name) const;

private:
    void ParseBones(const JsonReader& root);
    void ParseSlots(const JsonReader& root);
    void ParseSkins(const JsonReader& root);
    void ParseAnimations(const JsonReader& root);
    Animation ParseAnimation(const std::string& name, const JsonReader& json);
    int InternAttachmentName(const std::string& name);
    struct TextSlot;
    struct TextAnimation;
    using TextSkins = std::map<std::string, std::map<std::string, std::map<std::string, Attachment>>>;
    void ReadBones(JsonCursor& text);
    static std::vector<TextSlot> ReadSlots(JsonCursor& text);
    static TextAnimation ReadAnimation(JsonCursor& text);
    void AddSlots(const std::vector<TextSlot>& slots);
    void AddSkins(const TextSkins& skins);
    void AddAnimation(const std::string& name, TextAnimation& animation);
    // An animation, or what it is built from on first use. The build changes no
    // data the skeleton shows (names are interned at load, the text is checked), so
    // a const lookup may do it; the flag makes the one build safe between threads.
    struct LazyAnimation {
        mutable std::once_flag once;
        mutable std::optional<Animation> built;
        std::size_t bonesBegin = 0, bonesSize = 0; // the bone timelines' place in text_
        std::optional<float> duration;
        mutable std::vector<Animation::SlotTimeline> slots;
        mutable std::vector<Animation::EventKey> events;
    };
    void BuildAnimation(const std::string& name, const LazyAnimation& lazy) const;

    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<Skin> skins_;
    int defaultSkin_ = -1;
    std::vector<std::string> attachmentNames_;
    std::map<std::string, int> attachmentIds_;
    std::map<std::string, LazyAnimation> animations_;
    std::string text_; // the text read, kept for the animations it builds later
    std::string file_;
};

} // namespace engine
