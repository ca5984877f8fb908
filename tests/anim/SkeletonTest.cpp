/*
 * Checks the posed skeleton: bone positions through the parent chain, animations laid over the
 * set-up pose, skins and attachment overrides, mirroring and drawing. Most tests pose the shared
 * figure through an AnimationState and compare with small tolerances. The two long ones compare
 * bits instead, because a pose worked out piece by piece on reading must equal one worked out
 * whole. In those tests the order of calls is the thing under test: a read placed earlier would
 * change which values the skeleton has already worked out.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "anim/AnimFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"

using anim_test::Figure;
using engine::Affine;
using engine::AnimationState;
using engine::Attachment;
using engine::Skeleton;
using engine::Vec2;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// The skeleton posed by an animation at a time.
Skeleton PosedAt(const std::string& animation, float time, bool loop = false) {
    Skeleton skeleton(Figure());
    AnimationState state(Figure());
    state.SetAnimation(animation, loop);
    // One step from the start of the track, so the time asked for is the time posed, before
    // looping.
    state.Update(time);
    state.Apply(skeleton);
    return skeleton;
}

float BodyRotation(const Skeleton& s) { return s.FindBone("body")->rotation; }

// A pose worked out as it is read is the pose applied at once, bit for bit, in
// whatever order it is read and whatever changes the skeleton first.
TEST(Skeleton, PoseAsReadIsThePoseAppliedAtOnce) {
    struct Read {
        const char* what;
        void (*before)(Skeleton&); // what the game does between posing and reading
    };
    // Each entry touches the posed skeleton by a different way in: reading a bone or a slot,
    // calling a setter, or changing a bone's field directly. A pose not yet worked out must be
    // settled correctly in each case before the change takes effect. The last entry goes straight
    // to the comparison.
    const Read reads[] = {
        {"the hand first", [](Skeleton& s) { s.BonePosition(3); }},
        {"a slot first", [](Skeleton& s) { s.SlotAttachment(1); }},
        {"a weapon put in the hand", [](Skeleton& s) { s.SetAttachment("weapon", "sword"); }},
        {"the red skin worn", [](Skeleton& s) { s.SetSkin("red"); }},
        {"the body turned by hand", [](Skeleton& s) { s.FindBone("body")->rotation += 10.0f; }},
        {"bones back to the set-up pose", [](Skeleton& s) { s.SetBonesToSetupPose(); }},
        {"nothing", [](Skeleton&) {}},
    };
    // Comparing bits is stricter than comparing floats: it tells minus zero from zero.
    auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    for (const auto& name : Figure()->AnimationNames()) {
        const engine::Animation& animation = *Figure()->FindAnimation(name);
        for (const float time : {0.0f, 0.3f, 0.75f, animation.Duration()}) {
            for (const Read& read : reads) {
                SCOPED_TRACE(name + " at " + std::to_string(time) + ", " + read.what);
                Skeleton eager(Figure());
                // Apply is laid over the set-up pose by hand here, while the other skeleton gets
                // both from the single call to Pose.
                eager.SetToSetupPose();
                animation.Apply(eager, time);
                read.before(eager);
                Skeleton lazy(Figure());
                lazy.Pose(animation, time);
                read.before(lazy);
                for (int i = 0; i < int(lazy.BoneCount()); ++i) {
                    const Vec2 a = lazy.BonePosition(i), b = eager.BonePosition(i);
                    EXPECT_EQ(bits(a.x), bits(b.x)) << i;
                    EXPECT_EQ(bits(a.y), bits(b.y)) << i;
                    EXPECT_EQ(bits(lazy.Bones()[std::size_t(i)].rotation), bits(eager.Bones()[std::size_t(i)].rotation)) << i;
                }
                // Slots are compared by pointer, so both skeletons must show the same attachment
                // object, or none.
                for (int slot = 0; slot < int(lazy.SlotCount()); ++slot)
                    EXPECT_EQ(lazy.SlotAttachment(slot), eager.SlotAttachment(slot)) << slot;
            }
        }
    }
}

// The world transform of bone i made afresh from the posed local fields up the chain,
// as a skeleton that kept nothing would make it.
Affine FreshWorld(const Skeleton& s, int i) {
    // Climbs to the root and multiplies on the way back, parent on the left: for the hand that is
    // root * body * arm * hand. A negative parent index marks a root and ends the climb.
    const engine::Bone& bone = s.Bones()[std::size_t(i)];
    const Affine local = bone.LocalMatrix();
    return bone.Parent() < 0 ? local : FreshWorld(s, bone.Parent()) * local;
}

// A bone's origin read alone (without its turn and scale) and a root's kept world
// transform are the fresh world transform's, to the bit: for every animation, for
// fields set by hand at the edges of float arithmetic, and for keyed turns too large
// to be sure of. A NaN is any NaN: which operand's sign and payload a NaN sum keeps
// is the compiler's choice, not the code's.
TEST(Skeleton, OriginReadAloneIsTheFreshWorldTransformsTranslation) {
    using Key = engine::Animation::FloatKey;
    using Pair = engine::Animation::PairKey;
    // Builds a one-second animation that keys only bone 1, the body, with the given turns and
    // moves and an empty last track.
    auto turning = [](std::vector<Key> rotate, std::vector<Pair> translate = {}) {
        return engine::Animation("hand-made", 1.0f, {{1, std::move(rotate), std::move(translate), {}}}, {}, {});
    };
    // Each key fits in a float, but the difference between them, 6e38, is beyond the largest float
    // of about 3.4e38, so interpolating can overflow.
    const engine::Animation hugeTurn = turning({{0.0f, 3e38f, {}}, {1.0f, -3e38f, {}}}, {{0.0f, {0.0f, 0.0f}, {}}, {1.0f, {2.0f, -1.0f}, {}}});
    // The keys are harmless here and the ease is not. Halfway, the cubic gives 0.375 * 1e30 twice,
    // about 7.5e29, and that times a turn of 1e9 is far out of a float's range.
    const engine::Animation wildEase = turning({{0.0f, 0.0f, engine::Curve::Bezier(0.5f, 1e30f, 0.5f, 1e30f)}, {1.0f, 1e9f, {}}});
    // The counterpart with ordinary sizes. Its ease still rises, falls back and rises again, and
    // its translation starts at minus zero.
    const engine::Animation moderate = turning({{0.0f, -30.0f, engine::Curve::Bezier(0.25f, 2.0f, 0.75f, -1.0f)}, {1.0f, 400.0f, {}}},
                                               {{0.0f, {-0.0f, -0.0f}, {}}, {1.0f, {0.5f, 0.25f}, engine::Curve::Stepped()}});
    struct Case {
        const char* what;
        void (*change)(Skeleton&);  // by hand, after the pose
        const engine::Animation* animation;  // posed first, when set
    };
    // Minus zero is here because adding plus zero to it gives plus zero: a short cut that leaves
    // out such an addition would show in the sign bit. NaN and infinity are here because zero
    // times either is NaN, so a short cut that leaves out a multiplication by zero would show as
    // well.
    const Case cases[] = {
        {"the set-up pose", [](Skeleton&) {}, nullptr},
        {"a root at minus zero", [](Skeleton& s) { s.FindBone("root")->x = -0.0f; s.FindBone("root")->y = -0.0f; }, nullptr},
        {"a body at minus zero", [](Skeleton& s) { s.FindBone("body")->x = -0.0f; s.FindBone("body")->y = -0.0f; }, nullptr},
        {"a body turned to NaN", [](Skeleton& s) { s.FindBone("body")->rotation = std::numeric_limits<float>::quiet_NaN(); }, nullptr},
        {"a body turned to infinity", [](Skeleton& s) { s.FindBone("body")->rotation = std::numeric_limits<float>::infinity(); }, nullptr},
        {"a body turned far", [](Skeleton& s) { s.FindBone("body")->rotation = 3e38f; }, nullptr},
        {"a body turned as far as is moderate", [](Skeleton& s) { s.FindBone("body")->rotation = -1e9f; }, nullptr},
        {"a body scaled to NaN and infinity", [](Skeleton& s) {
             // Set on the body, these leave its own origin alone but reach the hand further down
             // the chain.
             s.FindBone("body")->scaleX = std::numeric_limits<float>::quiet_NaN();
             s.FindBone("body")->scaleY = std::numeric_limits<float>::infinity();
         }, nullptr},
        {"a body placed at NaN", [](Skeleton& s) { s.FindBone("body")->y = std::numeric_limits<float>::quiet_NaN(); }, nullptr},
        {"a root turned and scaled", [](Skeleton& s) {
             // A root's turn and negative scale must carry through to the origins of the bones
             // below it.
             s.FindBone("root")->rotation = 33.0f;
             s.FindBone("root")->scaleX = -2.0f;
         }, nullptr},
        {"a keyed turn too large to be sure of", [](Skeleton&) {}, &hugeTurn},
        {"a keyed ease too large to be sure of", [](Skeleton&) {}, &wildEase},
        {"a moderate keyed turn and translation", [](Skeleton&) {}, &moderate},
    };
    // Folds every NaN to one pattern; all other values keep their bits, so the sign of a zero
    // still counts.
    auto bits = [](float f) { return std::isnan(f) ? 0x7fc00000u : std::bit_cast<std::uint32_t>(f); };
    // The entry without an animation leaves the figure in its set-up pose, so each case is also
    // tried on bones that were never posed.
    std::vector<std::pair<std::string, const engine::Animation*>> poses{{"no animation", nullptr}};
    for (const auto& name : Figure()->AnimationNames()) poses.emplace_back(name, Figure()->FindAnimation(name));
    // Tries each pose, time, case and mirroring on a fresh skeleton. Bone 1 hangs directly on the
    // root, while bone 3 is the hand at the end of the chain.
    for (const auto& [poseName, pose] : poses)
        for (const float time : {0.0f, 0.3f, 0.75f, 1.0f})
            for (const Case& c : cases)
                for (const bool flip : {false, true})
                    for (const int read : {1, 3}) {
                        SCOPED_TRACE(poseName + " at " + std::to_string(time) + ", " + c.what + (flip ? ", mirrored" : "") +
                                     ", bone " + std::to_string(read));
                        Skeleton s(Figure());
                        s.flipX = flip;
                        // A pose read once before: what was kept from it must not leak.
                        if (pose) {
                            s.Pose(*pose, 0.5f);
                            s.BonePosition(read);
                            s.Pose(*pose, time);
                        }
                        // Takes the place of the pose above, so a case with its own animation also
                        // checks that nothing of the former pose is left.
                        if (c.animation) s.Pose(*c.animation, time);
                        c.change(s);
                        const Vec2 alone = s.BonePosition(read);  // the first read: the origin alone
                        const Vec2 again = s.BonePosition(read);
                        // Worked out after the two reads on purpose: it goes through the bones'
                        // fields, and done earlier it would keep the read above from being the
                        // first.
                        const Affine fresh = FreshWorld(s, read);
                        // The fresh transform knows nothing of flipX, which negates x alone.
                        const float freshX = flip ? -fresh.tx : fresh.tx;
                        EXPECT_EQ(bits(alone.x), bits(freshX));
                        EXPECT_EQ(bits(alone.y), bits(fresh.ty));
                        EXPECT_EQ(bits(again.x), bits(alone.x));
                        EXPECT_EQ(bits(again.y), bits(alone.y));
                        // The whole figure posed (as drawing does), then a root moved by hand.
                        s.UpdateWorldTransform();
                        const Vec2 whole = s.BonePosition(read);
                        EXPECT_EQ(bits(whole.x), bits(freshX));
                        EXPECT_EQ(bits(whole.y), bits(fresh.ty));
                        // The root stands above both bones read, and the update has just worked
                        // out the whole figure. World transforms kept from it must be seen to be
                        // out of date, without another update.
                        s.Bones()[0].x += 0.5f;
                        const Affine moved = FreshWorld(s, read);
                        EXPECT_EQ(bits(s.BonePosition(read).x), bits(flip ? -moved.tx : moved.tx));
                        EXPECT_EQ(bits(s.BonePosition(read).y), bits(moved.ty));
                    }
}

TEST(Skeleton, BoneWorldPositionsThroughParents) {
    const Skeleton s(Figure());
    ExpectNear(s.BonePosition(*s.FindBone("root")), {0, 0});
    ExpectNear(s.BonePosition(*s.FindBone("body")), {0, 2});
    ExpectNear(s.BonePosition(*s.FindBone("arm")), {0, 3}, "one unit up the upright body");
    ExpectNear(s.BonePosition(*s.FindBone("hand")), {0.5f, 3}, "half a unit along the arm, which points +x");
    // The body starts at (0, 2), points straight up and is 1.6 long, so its tip is at (0, 3.6).
    ExpectNear(s.BoneMatrix(*s.FindBone("body")).Apply({s.FindBone("body")->Length(), 0}), {0, 3.6f});
    const Affine owner = Affine::TRS({10, -5}, 0, {2, 2});
    // The owner scales first and moves after: (0.5, 3) becomes (1, 6), then (11, 1).
    ExpectNear(s.BoneWorldPosition(*s.FindBone("hand"), owner), {11, 1});
    EXPECT_EQ(s.FindBone("nope"), nullptr);
    EXPECT_EQ(s.FindBoneIndex("hand"), 3);
}

TEST(Skeleton, ParentMotionMovesChildren) {
    // Turning the body by 90 more degrees lays it flat pointing -x; the arm (one unit
    // along it) ends at (-1, 2) and points up, so the hand is at (-1, 2.5).
    Skeleton s(Figure());
    s.FindBone("body")->rotation += 90;
    s.UpdateWorldTransform();
    ExpectNear(s.BonePosition(*s.FindBone("hand")), {-1, 2.5f});
    // Also takes back the turn made by hand, and the next read shows it without an update.
    s.SetToSetupPose();
    ExpectNear(s.BonePosition(*s.FindBone("hand")), {0.5f, 3});
    // Bones changed through Bones() are read in their new place without an update;
    // the arm was read first, and its parent's change still reaches the hand.
    ExpectNear(s.BonePosition(*s.FindBone("arm")), {0, 3});
    s.Bones()[std::size_t(s.FindBoneIndex("body"))].rotation += 90;
    ExpectNear(s.BonePosition(*s.FindBone("hand")), {-1, 2.5f});
}

TEST(Skeleton, FlipXMirrorsBonePositions) {
    Skeleton s(Figure());
    s.flipX = true;
    for (const char* bone : {"root", "body", "arm", "hand"}) {
        // A figure that is never mirrored supplies the expected positions.
        Skeleton plain(Figure());
        const Vec2 p = plain.BonePosition(*plain.FindBone(bone));
        ExpectNear(s.BonePosition(*s.FindBone(bone)), {-p.x, p.y}, bone);
    }
    // The mirroring comes before the owner's transform: 0.5 becomes -0.5, then 9.5. Mirrored
    // afterwards, it would be -10.5.
    ExpectNear(s.BoneWorldPosition(*s.FindBone("hand"), Affine::Translate({10, 0})), {9.5f, 3});
    ExpectNear(s.BoneMatrix(*s.FindBone("hand")).ApplyVector({1, 0}), {-1, 0}, "the arm's axis points the other way");
}

TEST(Skeleton, Curves) {
    struct Case {
        const char* animation;
        float time;
        float rotation;
    };
    // Keyed turns are added to the body's set-up turn of 90. "lin" goes from 0 to 10 in one
    // second, so at 0.25 it adds 2.5 and gives 92.5. "step" keeps its first value right up to the
    // next key.
    const Case cases[] = {
        {"lin", 0.0f, 90.0f},  {"lin", 0.5f, 95.0f},   {"lin", 0.25f, 92.5f},  {"lin", 1.0f, 100.0f},
        {"step", 0.5f, 90.0f}, {"step", 0.99f, 90.0f}, {"step", 1.0f, 100.0f}, {"ease", 0.5f, 95.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(BodyRotation(PosedAt(c.animation, c.time)), c.rotation, 1e-3f) << c.animation << " at " << c.time;
    // Linear would have added 2.5 by now; the ease must have started, yet stay under 2.
    const float easedQuarter = BodyRotation(PosedAt("ease", 0.25f)) - 90.0f;
    EXPECT_GT(easedQuarter, 0.0f);
    EXPECT_LT(easedQuarter, 2.0f) << "an ease-in-out is well behind linear at a quarter";
}

TEST(Skeleton, TranslateAddsAndScaleMultiplies) {
    const Skeleton s = PosedAt("move", 0.5f);
    const auto& arm = *s.FindBone("arm");
    // The arm's set-up x is 1 and the key adds 1 at this time. The set-up scale is 1, so a keyed 2
    // gives 2; added instead of multiplied, it would give 3.
    EXPECT_NEAR(arm.x, 1.0f + 1.0f, 1e-4f);
    EXPECT_NEAR(arm.y, -2.0f, 1e-4f);
    EXPECT_NEAR(arm.scaleX, 2.0f, 1e-4f) << "a single key holds its value";
    EXPECT_NEAR(arm.scaleY, 3.0f, 1e-4f);
    EXPECT_NEAR(PosedAt("move", 0.1f).FindBone("arm")->scaleX, 2.0f, 1e-4f) << "before the first key: its value";
}

TEST(Skeleton, FinishedAnimationHoldsItsLastPose) {
    Skeleton s(Figure());
    AnimationState state(Figure());
    state.SetAnimation("lin", false);
    // The first step reaches the last key and the others run past it; without looping, the turn
    // must stay at 90 + 10.
    for (int i = 0; i < 4; ++i) {
        state.Update(1.0f);
        state.Apply(s);
        EXPECT_NEAR(BodyRotation(s), 100.0f, 1e-4f);
    }
    state.ClearTrack();
    state.Apply(s);
    EXPECT_NEAR(BodyRotation(s), 100.0f, 1e-4f) << "clearing keeps the pose";
}

TEST(Skeleton, ApplyResetsBonesTheAnimationDoesNotKey) {
    // The skeleton arrives with its arm moved and scaled. "lin" turns only the body, so the arm's
    // return to x = 1 and scale 1 must come from Apply itself.
    Skeleton s = PosedAt("move", 1.0f);
    AnimationState state(Figure());
    state.SetAnimation("lin", true);
    state.Apply(s);
    EXPECT_NEAR(s.FindBone("arm")->x, 1.0f, 1e-4f);
    EXPECT_NEAR(s.FindBone("arm")->scaleX, 1.0f, 1e-4f);
}

TEST(Skeleton, SkinLookupOrder) {
    Skeleton s(Figure());
    const int torso = s.FindSlotIndex("torso"), weapon = s.FindSlotIndex("weapon"), hat = s.FindSlotIndex("hat");
    EXPECT_EQ(s.SlotAttachment(torso)->type, Attachment::Type::Stroke);
    EXPECT_EQ(s.SlotAttachment(hat), nullptr) << "the default skin has no hat";

    // The three slots cover the three outcomes: the torso is in both skins and the red one wins,
    // the weapon is found only in the default skin, and the hat only in the red one.
    s.SetSkin("red");
    EXPECT_EQ(s.SkinName(), "red");
    EXPECT_EQ(s.SlotAttachment(torso)->type, Attachment::Type::Polygon) << "the skin's own attachment first";
    EXPECT_EQ(s.SlotAttachment(weapon)->type, Attachment::Type::Circle) << "then the default skin";
    ASSERT_NE(s.SlotAttachment(hat), nullptr);
    EXPECT_EQ(s.SlotAttachmentName(hat), "hat");

    s.SetSkin("");
    EXPECT_EQ(s.SlotAttachment(hat), nullptr);
    s.SetSkin("default");
    EXPECT_EQ(s.SlotAttachment(torso)->type, Attachment::Type::Stroke);
}

TEST(Skeleton, UnknownSkinThrowsNamingIt) {
    Skeleton s(Figure());
    // Wearing red first tells a skin left unchanged apart from a fall back to the default one.
    s.SetSkin("red");
    try {
        s.SetSkin("golden");
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("golden"), std::string::npos) << e.what();
    }
    EXPECT_EQ(s.SkinName(), "red") << "the skin is unchanged";
}

TEST(Skeleton, AttachmentOverrideSurvivesTheSetupPose) {
    Skeleton s(Figure());
    const int weapon = s.FindSlotIndex("weapon");
    ASSERT_TRUE(s.SetAttachment("weapon", "sword"));
    EXPECT_EQ(s.SlotAttachmentName(weapon), "sword");
    // The set-up pose resets what animations change, not a weapon the game chose; only
    // ResetAttachment gives the slot its set-up attachment back.
    s.SetToSetupPose();
    EXPECT_EQ(s.SlotAttachmentName(weapon), "sword");
    s.ResetAttachment("weapon");
    EXPECT_EQ(s.SlotAttachmentName(weapon), "fists");
    ASSERT_TRUE(s.SetAttachment("weapon", ""));
    EXPECT_EQ(s.SlotAttachment(weapon), nullptr);

    // Opened just before the two calls that must fail, one for an unknown attachment and one for
    // an unknown slot. Each must return false and log its own message once.
    engine::LogCapture capture;
    EXPECT_FALSE(s.SetAttachment("weapon", "axe"));
    EXPECT_FALSE(s.SetAttachment("tail", "sword"));
    EXPECT_EQ(capture.CountPrefix("Attachment not found: \"axe\""), 1);
    EXPECT_EQ(capture.CountPrefix("Slot not found: \"tail\""), 1);
}

TEST(Skeleton, AttachmentTimeline) {
    // The index may come from a temporary skeleton, since all of them are built on the same figure
    // and number its slots alike.
    const int weapon = Skeleton(Figure()).FindSlotIndex("weapon");
    EXPECT_EQ(PosedAt("swap", 0.25f).SlotAttachmentName(weapon), "sword");
    // A timeline can also empty a slot, not just swap what it shows.
    EXPECT_EQ(PosedAt("swap", 0.75f).SlotAttachment(weapon), nullptr);
    EXPECT_EQ(PosedAt("lin", 0.5f).SlotAttachmentName(weapon), "fists") << "other animations show the set-up";
}

TEST(Skeleton, DrawsOutlinesFirstAndNothingWhenTransparent) {
    Skeleton s(Figure());
    engine::DrawList list;
    // Forty units on the target for each unit of the figure, with y turned over because the
    // figure's y points up.
    s.Draw(list, Affine::ScaleBy({40, -40}));
    ASSERT_GT(list.TriangleCount(), 0u);
    const auto outline = engine::Color::FromHex("#101010");
    // Vertices are stored in drawing order, so the first one belongs to whatever lies at the
    // bottom.
    EXPECT_EQ(list.Vertices().front().color, outline) << "the figure's outline goes under every fill";
    // Left in place, the scale passed to Draw would show here as 40.
    EXPECT_EQ(list.Transform().a, 1.0f) << "the list's transform is restored";

    engine::DrawList faded;
    s.SetAlpha(0.0f);
    s.Draw(faded, Affine::ScaleBy({40, -40}));
    // At zero alpha no triangles are added at all, rather than invisible ones.
    EXPECT_EQ(faded.TriangleCount(), 0u);
}

TEST(Skeleton, DrawTintsAndMirrors) {
    Skeleton s(Figure());
    s.color = {0.5f, 1, 1, 0.5f};
    engine::DrawList plain, mirrored;
    s.Draw(plain, Affine{});
    s.flipX = true;
    s.Draw(mirrored, Affine{});
    // Has to stop the test on failure, as the loop below uses one index for both lists.
    ASSERT_EQ(plain.Vertices().size(), mirrored.Vertices().size());
    float plainX = 0, mirroredX = 0;
    // Sums over all vertices rather than comparing pairs, so the order within a mirrored shape
    // does not matter. The rounding of many additions is why the tolerance is wider here.
    for (std::size_t i = 0; i < plain.Vertices().size(); ++i) {
        plainX += plain.Vertices()[i].pos.x;
        mirroredX += mirrored.Vertices()[i].pos.x;
    }
    EXPECT_NEAR(plainX, -mirroredX, 1e-2f);
    const auto fill = engine::Color::FromHex("#3070e0");
    bool tinted = false;
    // The tint multiplies channel by channel: the fill's red, 48 / 255 or about 0.188, becomes
    // about 0.094, and its alpha of 1 becomes 0.5. One such vertex is enough, as the other shapes
    // have other colours.
    for (const auto& v : plain.Vertices())
        tinted = tinted || (std::abs(v.color.r - fill.r * 0.5f) < 1e-5f && std::abs(v.color.a - 0.5f) < 1e-5f);
    EXPECT_TRUE(tinted);
}

} // namespace
