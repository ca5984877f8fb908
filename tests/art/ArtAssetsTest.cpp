/*
 * Checks the shipped skeletons, their manifest and the weapon catalogue against what the fight
 * needs: names that resolve, event times inside fixed windows, and figures of the right size
 * standing at street level. Some tests walk the JSON, so a new manifest entry is covered without
 * touching the code, while others hold tables of expected ranges. For measurements, DrawnBounds
 * plays an animation up to a given time, draws the posed skeleton into a draw list and reads the
 * extent back from the vertices. SCOPED_TRACE puts the skeleton, weapon or animation at fault into
 * each failure message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Resources.h"
#include "engine/render/DrawList.h"

namespace {

using nlohmann::json;

// The enemy wins every race with a blow that lands closer than this.
constexpr float kEnemyStrikeDistance = 1.8f;

// The manifest is parsed on the first call and kept in a static, so references into it, such as
// the fighter entry, stay valid for the whole run.
const json& Manifest() {
    static const json manifest = engine::Resources::LoadJson("Skeletons/manifest");
    return manifest;
}

// Takes the bare name used as a manifest key and adds the folder, giving the same path that the
// entry's "file" field must hold.
std::shared_ptr<const engine::SkeletonData> Data(const std::string& skeleton) {
    return engine::SkeletonData::Load("Skeletons/" + skeleton);
}

// Accepts both list shapes found in the data: plain strings, and objects such as attacks, whose
// "animation" field is taken. An object without that field throws from at(), which fails the test.
std::vector<std::string> Strings(const json& list) {
    std::vector<std::string> out;
    for (const auto& item : list) out.push_back(item.is_object() ? item.at("animation").get<std::string>() : item.get<std::string>());
    return out;
}

// Returns the times in the order the animation stores its events. The result is empty if no event
// has the name, so callers also use its size as a count.
std::vector<float> EventTimes(const engine::Animation& animation, const std::string& name) {
    std::vector<float> times;
    for (const auto& e : animation.Events())
        if (e.name == name) times.push_back(e.time);
    return times;
}

// Every animation name the manifest gives a skeleton, whatever its role.
std::vector<std::string> ManifestAnimations(const json& entry) {
    // Every key is optional because roles differ between skeletons, so absent ones are skipped. A
    // name may appear twice, for instance as up_attack and again among the attacks, which only
    // repeats a lookup.
    std::vector<std::string> names;
    for (const char* key : {"appear", "standing", "finish", "behit", "idle", "duel_hit", "up_attack", "down_attack",
                            "animation"})
        if (entry.contains(key) && entry[key].is_string()) names.push_back(entry[key]);
    for (const char* key : {"attacks", "deaths", "behits", "duel_attacks"})
        if (entry.contains(key)) {
            const auto more = Strings(entry[key]);
            names.insert(names.end(), more.begin(), more.end());
        }
    // Runs are an object from role to animation name, not a list, so only the values are
    // collected.
    if (entry.contains("runs"))
        for (const auto& [role, name] : entry["runs"].items()) names.push_back(name);
    // A weapon entry uses the same keys as a skeleton entry, so the function calls itself on each
    // one and the names come back in one flat list.
    if (entry.contains("weapons"))
        for (const auto& [kind, weapon] : entry["weapons"].items()) {
            const auto more = ManifestAnimations(weapon);
            names.insert(names.end(), more.begin(), more.end());
        }
    return names;
}

// Starts inverted, with low above high, so the first vertex sets both ends. If nothing is drawn it
// stays inverted, and both the height check and the street check then fail instead of passing on
// zeros.
struct Bounds {
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
};

// Vertical extent of the drawn figure, in skeleton units, at a time of an animation.
Bounds DrawnBounds(const std::string& skeleton, const std::string& animation, float time) {
    const auto data = Data(skeleton);
    engine::Skeleton posed(data);
    engine::AnimationState state(data);
    state.SetAnimation(animation, false);
    // Advances in frames of 1/60 s and shortens the last one to land on the requested time: 0.04 s
    // becomes two full frames and one of about 0.0067 s. The 1e-4 margin stops rounding from
    // adding a tiny extra step. A time of zero runs no update, so the opening pose is measured.
    for (float t = 0.0f; t + 1e-4f < time; t += 1.0f / 60.0f) state.Update(std::min(1.0f / 60.0f, time - t));
    state.Apply(posed);
    engine::DrawList list;
    // Drawing with a default transform is what lets the vertex positions be read as skeleton
    // units.
    posed.Draw(list, engine::Affine{});
    Bounds b;
    for (const auto& v : list.Vertices()) {
        b.low = std::min(b.low, v.pos.y);
        b.high = std::max(b.high, v.pos.y);
    }
    return b;
}

// Resolves every name in the manifest against the loaded skeleton data. Animations are looked up
// by pointer, skins and bones by index, where a negative index means not found.
TEST(ArtAssets, EveryManifestSkeletonLoadsWithItsNamesAndSkins) {
    for (const auto& [skeleton, entry] : Manifest().items()) {
        SCOPED_TRACE(skeleton);
        const auto data = Data(skeleton);
        // ASSERT leaves the whole test, so skeletons after a missing one are not examined; the
        // EXPECT checks below let the loop go on and report every bad name.
        ASSERT_TRUE(data);
        EXPECT_EQ(entry.at("file").get<std::string>(), "Skeletons/" + skeleton);
        for (const auto& name : ManifestAnimations(entry)) EXPECT_TRUE(data->FindAnimation(name)) << name;
        for (const auto& skin : Strings(entry.at("skins"))) EXPECT_GE(data->FindSkin(skin), 0) << skin;
        // The hip bone is optional, whereas "file" and "skins" are read with at() and must be
        // present in each entry.
        if (entry.contains("hip_bone")) {
            EXPECT_GE(data->FindBone(entry["hip_bone"]), 0);
        }
    }
}

// Holds each fighter weapon to the timing and reach of the fight: a quick single hit per attack,
// and a distance greater than kEnemyStrikeDistance so the player can strike before the enemy does.
TEST(ArtAssets, FighterBlowsHitEarlyAndReachBeyondTheEnemy) {
    const json& fighter = Manifest().at("Fighter");
    const auto data = Data("Fighter");
    for (const auto& bone : Strings(fighter.at("trail_bones"))) EXPECT_GE(data->FindBone(bone), 0) << bone;
    const int weaponSlot = data->FindSlot(fighter.at("weapon_slot"));
    // The slot index is used for every weapon below, so a missing slot ends the test here.
    ASSERT_GE(weaponSlot, 0);
    EXPECT_GE(fighter.at("weapons").size(), 6u);
    EXPECT_GE(fighter.at("skins").size(), 6u);
    for (const auto& [kind, weapon] : fighter.at("weapons").items()) {
        SCOPED_TRACE(kind);
        const int attachment = data->FindAttachmentName(weapon.at("attachment"));
        // A known attachment name is not enough: it must also resolve in the weapon slot of the
        // default skin, otherwise the name could belong to some other slot.
        EXPECT_TRUE(data->ResolveAttachment(data->DefaultSkin(), weaponSlot, attachment));
        const auto attacks = weapon.at("attacks");
        EXPECT_GE(attacks.size(), 5u);
        std::vector<std::string> names;
        for (const auto& attack : attacks) {
            const std::string name = attack.at("animation");
            SCOPED_TRACE(name);
            names.push_back(name);
            const engine::Animation* animation = data->FindAnimation(name);
            ASSERT_TRUE(animation);
            const auto hits = EventTimes(*animation, "hit");
            // Exactly one hit event is required, and the ASSERT also guards the hits[0] reads
            // below. With the hit at 0.15 s at the latest and a duration of at least 0.3 s, the
            // blow lands in the first half of the animation.
            ASSERT_EQ(hits.size(), 1u);
            EXPECT_GE(hits[0], 0.08f);
            EXPECT_LE(hits[0], 0.15f);
            EXPECT_GE(animation->Duration(), 0.3f);
            EXPECT_LE(animation->Duration(), 0.5f);
            // The comparison is strict: an attack with a distance of exactly 1.8 fails.
            EXPECT_GT(attack.at("distance").get<float>(), kEnemyStrikeDistance);
        }
        // The up and down attacks must be picked from this weapon's own attacks, so they inherit
        // the timing and distance checks made in the loop above.
        EXPECT_NE(std::find(names.begin(), names.end(), weapon.at("up_attack")), names.end());
        EXPECT_NE(std::find(names.begin(), names.end(), weapon.at("down_attack")), names.end());
        EXPECT_GE(weapon.at("deaths").size(), 2u);
        // A duel has exactly three attack animations, and each needs two or more hit events,
        // unlike the single hit of an ordinary attack.
        ASSERT_EQ(weapon.at("duel_attacks").size(), 3u);
        for (const auto& duel : Strings(weapon.at("duel_attacks")))
            EXPECT_GE(EventTimes(*data->FindAnimation(duel), "hit").size(), 2u) << duel;
    }
}

// Checks the weapon files, which repeat animation, bone and attachment names as plain text,
// against the fighter skeleton.
TEST(ArtAssets, WeaponCatalogueNamesTheFighterAnimations) {
    const auto data = Data("Fighter");
    const auto files = engine::Resources::LoadFolder("Weapons");
    ASSERT_GE(files.size(), 6u);
    // Prices must rise strictly in the order LoadFolder returns the files, so two equal prices
    // fail. Starting at -1 lets the first weapon cost 0.
    int lastPrice = -1;
    for (const auto& [path, w] : files) {
        SCOPED_TRACE(path);
        const std::string id = w.at("ID");
        // The weapon with ID "0" is the one that starts unlocked, and further down it is also the
        // one without a trail.
        EXPECT_EQ(w.at("InitLock").get<bool>(), id != "0");
        EXPECT_GT(w.at("Price").get<int>(), lastPrice);
        lastPrice = w.at("Price");
        EXPECT_GE(w.at("Range").get<float>(), 0.0f);
        for (const char* field : {"Icon", "Icon_Current", "Icon_Lock", "DisplayName", "Description"})
            EXPECT_FALSE(w.at(field).get<std::string>().empty()) << field;
        for (const char* field : {"TrailPosition1", "TrailPosition2"}) EXPECT_GE(data->FindBone(w.at(field)), 0);
        EXPECT_EQ(w.at("UsingTrailder").get<bool>(), id != "0");
        EXPECT_FALSE(w.at("attackClips").empty());
        EXPECT_GE(data->FindAttachmentName(w.at("Attachment")), 0);
        const json& a = w.at("Animations");
        EXPECT_TRUE(data->FindAnimation(a.at("Idle")));
        for (const auto& dead : Strings(a.at("Deads"))) EXPECT_TRUE(data->FindAnimation(dead)) << dead;
        for (const auto& attack : a.at("Attacks")) {
            EXPECT_TRUE(data->FindAnimation(attack.at("Animation")));
            EXPECT_GT(attack.at("Distance").get<float>(), kEnemyStrikeDistance);
            // A direction is a pair of numbers, so any other element count is an error in the
            // file.
            EXPECT_EQ(attack.at("Direction").size(), 2u);
        }
        // UpAttack and DownAttack are compared as whole JSON values here, so each must equal an
        // entry of Attacks in every field, not just in its animation name.
        for (const char* key : {"UpAttack", "DownAttack"})
            EXPECT_NE(std::find(a.at("Attacks").begin(), a.at("Attacks").end(), a.at(key)), a.at("Attacks").end())
                << key << " is not one of the attacks";
        for (const auto& [key, name] : w.at("bossAttackAnimation").items())
            EXPECT_TRUE(data->FindAnimation(name)) << key;
    }
}

// One animation with the complete list of events it should hold and the time window for the first
// of them.
struct EventCase {
    const char* skeleton;
    const char* animation;
    std::vector<const char*> events; // in time order
    float first;                     // earliest time of the first event
    float last;                      // latest time of the first event
};

// Gameplay reacts to these events by name, so the test fixes their names, their order and roughly
// when the first one comes.
TEST(ArtAssets, EnemyAndBossEventsLieInsideTheirAnimations) {
    const std::vector<EventCase> cases = {
        {"Enemy03", "appear", {"strike"}, 0.4f, 0.6f},
        {"Boss01", "appear", {"appear"}, 0.2f, 1.5f},
        {"Boss02", "appear", {"appear"}, 0.2f, 1.5f},
        {"Boss01", "attack_1", {"attack"}, 0.2f, 0.7f},
        {"Boss01", "attack_2", {"attack"}, 0.2f, 0.7f},
        {"Boss01", "attack_3", {"attack"}, 0.2f, 0.7f},
        {"Boss02", "attack_1", {"attack"}, 0.2f, 0.7f},
        {"Boss02", "attack_2", {"attack"}, 0.2f, 0.7f},
        {"Boss02", "attack_3", {"attack"}, 0.2f, 0.7f},
        {"Boss01", "finish", {"attack", "kill"}, 0.5f, 1.5f},
        {"Boss02", "finish", {"attack", "kill"}, 0.5f, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.skeleton) + " " + c.animation);
        const engine::Animation* animation = Data(c.skeleton)->FindAnimation(c.animation);
        ASSERT_TRUE(animation);
        const auto& events = animation->Events();
        // Equal counts mean an extra event fails as well as a missing one. As no row has an empty
        // list, this also makes the indexing and the front() and back() calls below valid.
        ASSERT_EQ(events.size(), c.events.size());
        for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i].name, c.events[i]);
        EXPECT_GE(events.front().time, c.first);
        EXPECT_LE(events.front().time, c.last);
        // The last event must come strictly before the end; for the finishers that places "kill"
        // inside the animation too.
        EXPECT_LT(events.back().time, animation->Duration());
    }
}

// Here low and high are the limits for the figure's height, not positions as in Bounds.
struct HeightCase {
    const char* skeleton;
    const char* animation;
    float low;
    float high;
};

TEST(ArtAssets, FiguresHaveTheirHeights) {
    const std::vector<HeightCase> cases = {
        {"Fighter", "fist_idle", 3.9f, 4.6f}, {"Enemy01", "run_slow", 3.6f, 4.8f},
        {"Enemy02", "run_slow", 3.6f, 5.0f},  {"Enemy03", "run_slow", 3.6f, 4.8f},
        {"Boss01", "standing", 5.6f, 7.0f},   {"Boss02", "standing", 5.6f, 7.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skeleton);
        const Bounds b = DrawnBounds(c.skeleton, c.animation, 0.0f);
        EXPECT_GE(b.high - b.low, c.low);
        EXPECT_LE(b.high - b.low, c.high);
    }
}

// Idles, runs and the boss stance stand on the street; deaths end lying on it.
TEST(ArtAssets, FiguresStandOnAndFallToTheStreet) {
    // Names are held as std::string because they are copied out of JSON values. The atEnd flag
    // selects the final pose instead of the opening one.
    struct Case {
        std::string skeleton;
        std::string animation;
        bool atEnd;
    };
    std::vector<Case> cases;
    for (const auto& [skeleton, entry] : Manifest().items()) {
        if (entry.contains("runs"))
            for (const auto& [role, name] : entry["runs"].items()) cases.push_back({skeleton, name, false});
        if (entry.contains("standing")) cases.push_back({skeleton, entry["standing"], false});
        if (entry.contains("deaths"))
            for (const auto& name : Strings(entry["deaths"])) cases.push_back({skeleton, name, true});
        // The fighter's idle and death animations belong to its weapons, so they are gathered one
        // level deeper than those of the other figures.
        if (entry.contains("weapons"))
            for (const auto& [kind, weapon] : entry["weapons"].items()) {
                cases.push_back({skeleton, weapon["idle"], false});
                for (const auto& name : Strings(weapon["deaths"])) cases.push_back({skeleton, name, true});
            }
    }
    // Without this check, a manifest whose keys had been renamed would yield no cases and the test
    // would pass without measuring anything.
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skeleton + " " + c.animation);
        // Deaths are measured at their full duration, when the body has come to rest; the others
        // are measured at time zero.
        const float time = c.atEnd ? Data(c.skeleton)->FindAnimation(c.animation)->Duration() : 0.0f;
        const Bounds b = DrawnBounds(c.skeleton, c.animation, time);
        // The street is y = 0, and the lowest drawn vertex may float above it or sink below it by
        // 0.2 units.
        EXPECT_NEAR(b.low, 0.0f, 0.2f);
    }
}

TEST(ArtAssets, ReadyBannerShowsReadyThenGo) {
    const auto data = Data("ReadyBanner");
    const engine::Animation* ready = data->FindAnimation("ready");
    ASSERT_TRUE(ready);
    EXPECT_NEAR(ready->Duration(), 1.6f, 0.05f);
    engine::Skeleton banner(data);
    engine::AnimationState state(data);
    state.SetAnimation("ready", false);
    // The playback state is shared between calls, so each call continues where the last stopped:
    // 0.4 s first, then 0.8 s more, reaching about 1.2 s of the 1.6 s animation. Swapping or
    // repeating the calls would change which moment is seen.
    auto shown = [&](float until) {
        for (float t = 0.0f; t < until; t += 1.0f / 60.0f) state.Update(1.0f / 60.0f);
        state.Apply(banner);
        std::vector<std::string> names;
        // Only slots that currently have an attachment count as shown, so a word that has been
        // switched off disappears from the list.
        for (std::size_t i = 0; i < banner.SlotCount(); ++i)
            if (banner.SlotAttachment(int(i))) names.push_back(banner.SlotAttachmentName(int(i)));
        return names;
    };
    const auto early = shown(0.4f);
    // Each moment is checked both ways, so the two words showing together would fail as well as
    // the wrong word.
    EXPECT_NE(std::find(early.begin(), early.end(), "READY"), early.end());
    EXPECT_EQ(std::find(early.begin(), early.end(), "GO!"), early.end());
    const auto late = shown(0.8f);
    EXPECT_NE(std::find(late.begin(), late.end(), "GO!"), late.end());
    EXPECT_EQ(std::find(late.begin(), late.end(), "READY"), late.end());
}

} // namespace
