/*
 * Drives the two bosses and the duel fighter by direct calls, without starting the duel's own
 * flow, and checks how entrance, hits, attacks, death and fade-out work together. Each test gets a
 * fresh world with the duel pieces built in it, and most show a boss, wait for its entrance and
 * then hit it or let it attack. Hits count only once the entrance is over, so that wait comes
 * before any blow that should land. Results are read from health, from events, and from the
 * recorded sounds and log lines.
 */
#include <vector>

#include "boss/BossFixture.h"
#include "engine/core/Log.h"

using namespace brawler;

namespace {

// The bosses and the duel fighter on their own, driven directly.
class BossControllerTest : public boss_test::BossFixture {
protected:
    // The base set-up comes first because BuildDuel creates its objects in the world, and from the
    // templates, that it prepares.
    void SetUp() override {
        BossFixture::SetUp();
        BuildDuel();
    }

    // Shows a boss on the street and starts its entrance, as the duel does.
    BossController& Enter(int index, int health) {
        // Returns while the entrance is still running. Callers that need the boss to take hits or
        // attack must wait with WaitEntrance first.
        BossController& b = boss(index);
        b.SetHealth(health);
        b.gameObject().SetActive(true);
        b.StartAppear();
        return b;
    }
    bool WaitEntrance(BossController& b) {
        return StepUntil([&] { return b.isAppeared; }, 5.0f);
    }
    const std::string& Playing(const BossController& b) { return b.ani()->Current()->Name(); }
};

// With a health of 1, a single counted hit would kill, so the early hit at frame 10 would show up
// at once as a death.
TEST_F(BossControllerTest, HitsBeforeTheEntranceFinishedAreIgnored) {
    BossController& b = Enter(0, 1);
    int dead = 0;
    b.OnDead.Add(this, [&] { ++dead; });
    Frames(10);
    b.BeHit();
    EXPECT_EQ(b.Health(), 1);
    EXPECT_FALSE(b.isDead);
    ASSERT_TRUE(WaitEntrance(b));
    EXPECT_TRUE(b.healthBarGo->activeSelf());
    b.BeHit();
    EXPECT_EQ(b.Health(), 0);
    EXPECT_TRUE(b.isDead);
    EXPECT_EQ(dead, 1);
    EXPECT_FALSE(b.healthBarGo->activeSelf());
    EXPECT_EQ(b.avatarImage->sprite, b.deadAvatar);
    // A dead boss takes no more hits and dies once.
    b.BeHit();
    EXPECT_EQ(dead, 1);
}

TEST_F(BossControllerTest, ABossWithHealthHDiesOnItsHthHitAndTheBarFollows) {
    BossController& b = Enter(1, 4);
    ASSERT_TRUE(WaitEntrance(b));
    int dead = 0;
    b.OnDead.Add(this, [&] { ++dead; });
    // One hit takes one of the four health points: 3/4, 2/4 and 1/4 of the bar are left after the
    // first three.
    const float fills[] = {0.75f, 0.5f, 0.25f};
    for (float fill : fills) {
        b.BeHit();
        EXPECT_FLOAT_EQ(b.healthImage->fillAmount, fill);
        // rfind with position 0 only matches at the start, so this accepts any animation whose
        // name begins with the prefix.
        EXPECT_EQ(Playing(b).rfind("behit_", 0), 0u);
        Step();
    }
    EXPECT_EQ(dead, 0);
    b.BeHit();
    EXPECT_EQ(dead, 1);
    EXPECT_FLOAT_EQ(b.healthImage->fillAmount, 0.0f);
    // Either clip may be played for a death, so only their sum is fixed.
    EXPECT_EQ(audio().PlayCount("boss_dead_1") + audio().PlayCount("boss_dead_2"), 1);
}

TEST_F(BossControllerTest, AFinishedOrdinaryAttackIsAnnouncedBeforeTheHeartIsLost) {
    BossController& b = Enter(0, 40);
    ASSERT_TRUE(WaitEntrance(b));
    std::vector<int> seen;
    // Records the health the fighter has at the moment of the event. It still reads 3 for the
    // first attack, while the check after the wait already finds 2, which proves the order.
    b.OnAttackComplete.Add(this, [&] { seen.push_back(fighter().Health()); });
    for (int attack = 0; attack < 3; ++attack) {
        b.Attack(false);
        ASSERT_TRUE(StepUntil([&] { return seen.size() == std::size_t(attack + 1); }, 3.0f));
        EXPECT_EQ(fighter().Health(), 2 - attack);
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(fighter().heartIcons.empty());
    // Health has no floor at zero: another hit takes it from 0 to -1, and the empty list of hearts
    // does not get in the way.
    fighter().TakeDamage(1);
    EXPECT_EQ(fighter().Health(), -1);
}

TEST_F(BossControllerTest, TheFinishingAttackKillsTheFighterWithoutTakingAHeart) {
    BossController& b = Enter(0, 40);
    ASSERT_TRUE(WaitEntrance(b));
    fighter().Health(1);
    int attackDone = 0, fighterDead = 0;
    b.OnAttackComplete.Add(this, [&] { ++attackDone; });
    BossPlayer::OnBossPlayerDead.Add(this, [&] { ++fighterDead; });
    engine::LogCapture log;
    audio().ClearHistory();
    b.Attack(true);
    EXPECT_EQ(Playing(b), "finish");
    EXPECT_EQ(audio().PlayCount("boss01_attack_finisher"), 1);
    Seconds(2.5f);
    // The event is static and the handler refers to a local counter, so it must be taken off
    // before the test returns.
    BossPlayer::OnBossPlayerDead.RemoveAll(this);
    EXPECT_EQ(fighterDead, 1);
    EXPECT_EQ(attackDone, 0);
    EXPECT_EQ(fighter().Health(), 0);
    // Health is 0 but two icons remain, so this death does not go through the removal of a heart.
    // The ordinary attack's completion event stays silent too.
    EXPECT_EQ(fighter().heartIcons.size(), 2u);
    EXPECT_EQ(log.Count("Player Dead"), 1);
    EXPECT_EQ(log.Count("Player DEAD DAED DEAD"), 1);
}

TEST_F(BossControllerTest, OnlyTheSecondBossLaughsAndOnceAfterItsEntrance) {
    // The order matters because the sound history is not cleared between the bosses. Boss 0 must
    // be checked while no laugh has been played yet; after boss 1 the count stays at 1.
    for (int index : {0, 1}) {
        BossController& b = Enter(index, 40);
        ASSERT_TRUE(WaitEntrance(b));
        Seconds(3.0f);
        EXPECT_EQ(audio().PlayCount("boss2_hahah"), index == 1 ? 1 : 0) << index;
        EXPECT_EQ(audio().PlayCount(index == 0 ? "boss01_appear" : "boss02_appear"), 1);
        b.gameObject().SetActive(false);
    }
}

TEST_F(BossControllerTest, TheFadeOutOfADeadBossIsCountedInFrames) {
    for (float dt : {1.0f / 60.0f, 1.0f / 30.0f}) {
        BossController& b = boss(0);
        // The second pass reuses the boss that the first left dead, transparent and switched off,
        // so each of these states is put back before Dead() runs again.
        b.isDead = false;
        b.skeAni = b.gameObject().Get<engine::SkeletonAnimation>();
        b.skeAni->skeleton.SetAlpha(1.0f);
        b.gameObject().SetActive(true);
        b.Dead();
        int frames = 0;
        // The cap ends the loop if the boss never switches itself off; the upper bound below then
        // fails instead of the test hanging.
        while (b.gameObject().activeSelf() && frames < 500) {
            Step(dt);
            ++frames;
        }
        EXPECT_GE(frames, 100) << dt;
        EXPECT_LE(frames, 102) << dt;
        EXPECT_FLOAT_EQ(b.skeAni->skeleton.Alpha(), 0.0f);
    }
}

TEST_F(BossControllerTest, ABossStepsInForTheShortWeapons) {
    // Weapon "0", the default, brings the boss three units closer.
    boss(0).gameObject().SetActive(true);
    world().FlushAwake();
    // This test does not switch boss 1 on, so its position serves as the unshifted reference.
    EXPECT_FLOAT_EQ(boss(0).transform().position().x, boss(1).transform().position().x - 3.0f);
}

TEST_F(BossControllerTest, TheDuelFighterTakesTheWeaponsDuelAnimations) {
    const WeaponInfo& weapon = WeaponManager::Instance()->CurrentWeapon();
    EXPECT_EQ(fighter().Attacks, (std::vector<std::string>{weapon.bossAttackAnimation.attack_01,
                                                           weapon.bossAttackAnimation.attack_02,
                                                           weapon.bossAttackAnimation.attack_03}));
    // The weapon has a single hit animation, which becomes a list of one entry.
    EXPECT_EQ(fighter().BeHits, std::vector<std::string>{weapon.bossAttackAnimation.hit});
    EXPECT_EQ(fighter().Idle, weapon.Animations.Idle);
    EXPECT_EQ(fighter().DeadAnis, weapon.Animations.Deads);
}

TEST_F(BossControllerTest, TheFightersBlowsStrikeTheBossOnlyWhileTheDuelFighterIsOn) {
    BossController& b = Enter(0, 40);
    ASSERT_TRUE(WaitEntrance(b));
    fighter().SetEnabled(true);
    Step(); // before its first frame it takes the skeleton's events
    // Switched off again (as in a crowd level): the shared skeleton's hits do nothing here.
    fighter().SetEnabled(false);
    // Drops the entrance sounds, so that an empty history below means the disabled fighter's
    // attack made no sound at all.
    audio().ClearHistory();
    fighter().Attack();
    Seconds(1.5f);
    EXPECT_EQ(b.Health(), 40);
    EXPECT_EQ(audio().History().size(), 0u);
    fighter().SetEnabled(true);
    fighter().Attack();
    Seconds(1.5f);
    // Each hit takes one health point, so the loss is the number of hits. If 37 of 40 are left,
    // three hits landed and the three fist clips together must have been played three times.
    const int hits = 40 - b.Health();
    EXPECT_GE(hits, 2);
    EXPECT_EQ(audio().PlayCount("hit_fist_1") + audio().PlayCount("hit_fist_2") + audio().PlayCount("hit_fist_3"),
              hits);
}

TEST_F(BossControllerTest, StageNumberShowsTwoDigits) {
    struct Case {
        int number;
        const char* tens;
        const char* units;
    };
    const Case cases[] = {{0, "digit_0", "digit_0"}, {7, "digit_0", "digit_7"}, {9, "digit_0", "digit_9"},
                          {10, "digit_1", "digit_0"}, {42, "digit_4", "digit_2"}, {99, "digit_9", "digit_9"}};
    // The interface is shown and awakened before PerfectController::Instance is used.
    duel().bossUI->SetActive(true);
    world().FlushAwake();
    const StageNumber& digits = *PerfectController::Instance->stageNumber;
    for (const auto& c : cases) {
        digits.SetNumber(c.number);
        // The first digit is the tens and the second the units. 7 is padded to 0 and 7, while 42
        // gives 4 and 2.
        EXPECT_EQ(digits.numberOne->sprite, c.tens) << c.number;
        EXPECT_EQ(digits.numberTwo->sprite, c.units) << c.number;
    }
}

} // namespace
