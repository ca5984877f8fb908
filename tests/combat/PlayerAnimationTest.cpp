/*
 * Checks which attack the fighter plays, what a blow sets off and when the weapon trail shows.
 * PlayAttack turns the figure to the side, stores the chosen record as lastAttack and returns that
 * record's Distance; the next choice depends on the stored record. Tests therefore chain calls or
 * plant lastAttack themselves. The trail tests build their own scenes, because the weapon has to
 * be chosen before the build.
 */
#include <string>

#include "combat/CombatFixture.h"
#include "engine/core/Log.h"
#include "engine/fx/TrailRibbon.h"
#include "game/combat/PlayerAnimation.h"
#include "game/combat/PlayerWeaponTrail.h"

using namespace brawler;

namespace {

class PlayerAnimationTest : public combat_test::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Build(false);
        // The first step runs Start, which sets up the weapon and its attacks.
        Step();
    }
    PlayerAnimation& ani() { return *player().playerAni; }
    engine::SkeletonAnimation& figure() { return *ani().skeAni; }
};

TEST_F(PlayerAnimationTest, NoRecordTwiceInARowAndUpIsAlwaysAnsweredByDown) {
    // With a single record a repeat could not be avoided.
    ASSERT_GE(ani().AttackInfos.size(), 2u);
    EXPECT_EQ(ani().lastAttack(), nullptr);
    const AttackInfo* previous = nullptr;
    int ups = 0;
    for (int i = 0; i < 400; ++i) {
        // Compared by animation name, because the attack list can hold its own record of the up
        // attack at another address.
        const bool afterUp = previous && previous->Animation == ani().WeaponAnis.UpAttack.Animation;
        const float distance = ani().PlayAttack(i % 3 ? 1 : -1);
        const AttackInfo* played = ani().lastAttack();
        ASSERT_NE(played, nullptr);
        EXPECT_FLOAT_EQ(distance, played->Distance);
        // Compares addresses: the same record must not come twice, whatever its contents.
        EXPECT_NE(played, previous) << "attack " << i;
        if (afterUp) {
            ++ups;
            EXPECT_EQ(played, &ani().WeaponAnis.DownAttack);
        }
        previous = played;
    }
    // Makes sure the up-then-down rule was really exercised; without up attacks the check in the
    // loop would pass unseen.
    EXPECT_GT(ups, 10);
}

struct UpCase {
    const char* what;
    int side;
};

TEST_F(PlayerAnimationTest, UpAttackByNameIsFollowedByDownAttackOnEitherSide) {
    const UpCase cases[] = {{"the UpAttack record", 1}, {"the list's record of that name", -1}};
    for (const auto& c : cases) {
        if (std::string(c.what) == "the UpAttack record") {
            ani().lastAttack(&ani().WeaponAnis.UpAttack);
        } else {
            // Iterates by reference, so the address stored is that of the list's element and not
            // of a loop copy that is about to vanish.
            for (const auto& a : ani().AttackInfos)
                if (a.Animation == ani().WeaponAnis.UpAttack.Animation) ani().lastAttack(&a);
        }
        const float distance = ani().PlayAttack(c.side);
        EXPECT_EQ(ani().lastAttack(), &ani().WeaponAnis.DownAttack) << c.what;
        // The caller must get the reach of the attack actually played, here the down attack.
        EXPECT_FLOAT_EQ(distance, ani().WeaponAnis.DownAttack.Distance);
        ASSERT_NE(figure().state.Current(), nullptr);
        EXPECT_EQ(figure().state.Current()->Name(), ani().WeaponAnis.DownAttack.Animation);
        EXPECT_EQ(figure().state.QueuedCount(), 1u); // idle comes after the blow
    }
}

TEST_F(PlayerAnimationTest, SingleAttackListMayRepeatItsRecord) {
    // With one record left the no-repeat rule has to give way, and the same record is played
    // again.
    ani().AttackInfos.resize(1);
    ani().AttackInfos[0].Animation = "fist_jab";
    ani().lastAttack(&ani().AttackInfos[0]);
    ani().PlayAttack(1);
    EXPECT_EQ(ani().lastAttack(), &ani().AttackInfos[0]);
}

TEST_F(PlayerAnimationTest, FacingFollowsTheSideAndDeathFacesTheStriker) {
    ani().PlayAttack(1);
    EXPECT_TRUE(figure().skeleton.flipX);
    ani().PlayAttack(-1);
    EXPECT_FALSE(figure().skeleton.flipX);
    // The figure faces left at this point, so the flip can only come from the side passed to
    // PlayDead.
    ani().PlayDead(1);
    EXPECT_TRUE(figure().skeleton.flipX);
    ASSERT_NE(figure().state.Current(), nullptr);
    const std::string dead = figure().state.Current()->Name();
    EXPECT_TRUE(dead == "fist_dead_1" || dead == "fist_dead_2") << dead;
    // A looping death would have the fighter fall again and again.
    EXPECT_FALSE(figure().state.Current()->Loop());
}

TEST_F(PlayerAnimationTest, HitEventRaisesAttackCompleteAndPlaysAWeaponSound) {
    int completes = 0;
    // The listener holds a reference to a local counter while the event is static, so it is
    // removed before the test returns.
    PlayerAnimation::OnAttackComplete.Add(this, [&completes] { ++completes; });
    engine::LogCapture log;
    // Only "hit" completes an attack; other skeleton events pass without effect.
    ani().State_Event("footstep");
    EXPECT_EQ(completes, 0);
    ani().State_Event("hit");
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(log.CountPrefix("Attack with sound: hit_fist_"), 1);
    EXPECT_EQ(log.Count("Player attack Complete"), 1);
    // One of three sounds is picked, so the sum is checked and not a particular one.
    EXPECT_EQ(audio().PlayCount("hit_fist_1") + audio().PlayCount("hit_fist_2") + audio().PlayCount("hit_fist_3"), 1);
    PlayerAnimation::OnAttackComplete.RemoveAll(this);
}

// Here the event comes from the playing animation itself, with no direct State_Event call; one
// blow must give one sound.
TEST_F(PlayerAnimationTest, BlowFromTheSkeletonEventSoundsOnceWhenItsTimeIsPassed) {
    ani().PlayAttack(1);
    Seconds(0.3f);
    EXPECT_EQ(audio().PlayCount("hit_fist_1") + audio().PlayCount("hit_fist_2") + audio().PlayCount("hit_fist_3"), 1);
}

TEST_F(PlayerAnimationTest, WeaponAttachmentIsShownInTheHand) {
    const int slot = figure().skeleton.FindSlotIndex("weapon");
    // A negative index means the skeleton has no such slot.
    ASSERT_GE(slot, 0);
    EXPECT_EQ(figure().skeleton.SlotAttachmentName(slot), "fists");
}

class WeaponTrailTest : public combat_test::CombatFixture {
protected:
    PlayerWeaponTrail& trail() { return *player().playerWeaponTrail; }
    engine::TrailRibbon& ribbon() { return *trail().gameObject().Get<engine::TrailRibbon>(); }
};

TEST_F(WeaponTrailTest, WeaponWithoutTrailNeverDrawsOneAndOffIsHarmless) {
    Build(false);
    Frames(5);
    // A negative bone index marks a weapon without a trail; Off must cope with that.
    EXPECT_LT(trail().posBone1, 0);
    EXPECT_FALSE(ribbon().use);
    trail().Off();
    EXPECT_FALSE(ribbon().use);
}

TEST_F(WeaponTrailTest, TrailSpansTheWeaponBonesUntilTheFighterDies) {
    // Stored before the build, since the weapon is set up when the fighter starts.
    engine::SettingsStore::Current().SetString("Current_Weapon", "2");
    Build(false);
    Frames(3);
    ASSERT_GE(trail().posBone1, 0);
    ASSERT_GE(trail().posBone2, 0);
    EXPECT_TRUE(ribbon().use);
    EXPECT_TRUE(ribbon().emit);
    // The second bone drives the tip, so both positions must agree in the same frame.
    const engine::Vec2 tip = player().skeAni->BoneWorldPosition(trail().posBone2);
    EXPECT_FLOAT_EQ(trail().tipTransfrom->transform().position().x, tip.x);
    EXPECT_FLOAT_EQ(trail().tipTransfrom->transform().position().y, tip.y);
    const int slot = player().skeAni->skeleton.FindSlotIndex("weapon");
    EXPECT_EQ(player().skeAni->skeleton.SlotAttachmentName(slot), "katana");
    player().Dead(1);
    // Switched off within the Dead call itself, with no frame in between.
    EXPECT_FALSE(ribbon().use);
    ASSERT_TRUE(trail().trailGo);
    EXPECT_FALSE(trail().trailGo->activeSelf());
    // Later updates must not switch the trail on again.
    Frames(2);
    EXPECT_FALSE(ribbon().IsActiveAndEnabled());
}

} // namespace
