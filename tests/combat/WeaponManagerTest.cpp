/*
 * Checks the weapon catalogue together with the settings store that remembers the player's side of
 * it. The catalogue says which weapons exist and which start locked; the store holds the unlocks
 * under Weapon_ plus the ID and the choice under Current_Weapon. Most tests change one of the two
 * and read the result through the manager or a WeaponInfo. The last two leave the store aside: one
 * holds the shipped weapons against the fighter's skeleton, the other feeds damaged JSON to the
 * reader.
 */
#include <stdexcept>
#include <string>

#include "combat/CombatFixture.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/AssetError.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

using namespace brawler;

namespace {

// Gives the tests short names for the manager and the store, and a way to play a restart.
class WeaponManagerTest : public combat_test::CombatFixture {
protected:
    // Looks the instance up on each call, because Restart resets the manager. A reference to a
    // weapon taken before a Restart must not be used after it.
    WeaponManager& weapons() { return *WeaponManager::Instance(); }
    engine::SettingsStore& store() { return engine::SettingsStore::Current(); }
    // As after a restart of the game: the catalogue is loaded anew, the store kept.
    void Restart() {
        // The scene is emptied before the manager is reset, so its objects are gone when the
        // catalogue they use is dropped.
        test().world().Clear();
        WeaponManager::ResetForTests();
    }
};

TEST_F(WeaponManagerTest, FreshInstallUsesWeaponZeroAndLocksWhatTheAssetsLock) {
    ASSERT_GE(weapons().weapons.size(), 2u);
    // With no choice stored, the "0" on the next line has to come from the fallback.
    EXPECT_FALSE(store().HasKey("Current_Weapon"));
    EXPECT_EQ(weapons().CurrentWeapon().ID, "0");
    ASSERT_TRUE(weapons().defaulWeapon.has_value());
    EXPECT_EQ(weapons().defaulWeapon->ID, "0");
    for (const auto& w : weapons().weapons) {
        // Nothing is stored for these weapons yet, so the lock state is the asset's own InitLock.
        EXPECT_EQ(w.IsLock(), w.InitLock) << w.ID;
        EXPECT_EQ(w.IsCurrent(), w.ID == "0") << w.ID;
    }
}

TEST_F(WeaponManagerTest, UnlockedWeaponStaysUnlockedAfterARestart) {
    weapons().UnlockWeapon(weapons().GetWeaponByID("3"));
    // An unlock is stored as 0. The default of 1 makes an absent key fail this check too.
    EXPECT_EQ(store().GetInt("Weapon_3", 1), 0);
    EXPECT_FALSE(weapons().GetWeaponByID("3").IsLock());
    Restart();
    EXPECT_FALSE(weapons().GetWeaponByID("3").IsLock());
    // Weapon 4 was never unlocked; it shows that the restart didn't simply open everything.
    EXPECT_TRUE(weapons().GetWeaponByID("4").IsLock());
}

// One row of the lock rule: the asset's flag, the stored value and the outcome.
struct LockCase {
    bool initLock;
    int stored; // -1: no key
    bool locked;
};

TEST_F(WeaponManagerTest, LockRule) {
    // A weapon is locked when its asset locks it and the store doesn't hold 0. So true with 0 is
    // open, and false with 1 is open as well: a stored 1 can't lock what the asset leaves open.
    const LockCase cases[] = {{true, -1, true}, {true, 1, true}, {true, 0, false}, {false, -1, false},
                              {false, 1, false}, {false, 0, false}};
    for (const auto& c : cases) {
        // Built by hand and absent from the catalogue; IsLock needs the ID, InitLock and the
        // store.
        WeaponInfo w;
        w.ID = "test";
        w.InitLock = c.initLock;
        // The cases share one key. Without the delete, the fourth case, meant to have no key,
        // would find the 0 left by the third.
        store().DeleteKey("Weapon_test");
        if (c.stored >= 0) store().SetInt("Weapon_test", c.stored);
        EXPECT_EQ(w.IsLock(), c.locked) << c.initLock << " " << c.stored;
    }
}

TEST_F(WeaponManagerTest, AssigningRaisesTheEventEveryTimeAndNoneStoresZero) {
    int changes = 0;
    WeaponManager::OnCurrentWeaponChanged.Add(this, [&changes] { ++changes; });
    weapons().CurrentWeapon(&weapons().GetWeaponByID("2"));
    EXPECT_EQ(weapons().CurrentWeapon().ID, "2");
    EXPECT_TRUE(weapons().GetWeaponByID("2").IsCurrent());
    // The same weapon again changes nothing in the store, yet it raises the event: 2, 2 and null
    // make the 3 changes expected below.
    weapons().CurrentWeapon(&weapons().GetWeaponByID("2"));
    weapons().CurrentWeapon(nullptr);
    EXPECT_EQ(store().GetString("Current_Weapon"), "0");
    EXPECT_EQ(changes, 3);
    // The listener writes to a local variable, so it has to go before the test returns.
    WeaponManager::OnCurrentWeaponChanged.RemoveAll(this);
}

TEST_F(WeaponManagerTest, UnknownIdFailsWithItsMessage) {
    for (const std::string id : {"7", "", "zero"}) {
        try {
            weapons().GetWeaponByID(id);
            ADD_FAILURE() << id;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), "Weapon ID:  " + id + " not exist!!");
        }
    }
}

TEST_F(WeaponManagerTest, AStoredWeaponThatIsGoneIsReportedOnceAndReadsAsTheDefault) {
    // Stored before Build, so the fighter already meets the unknown ID while it is set up.
    store().SetString("Current_Weapon", "42");
    engine::LogCapture log;
    Build(false);
    Step();
    EXPECT_EQ(weapons().CurrentWeapon().ID, "0");
    EXPECT_EQ(log.Count("Weapon ID:  42 not exist!!"), 1); // the fighter, its trail and this read
    // The fallback reaches the fighter's numbers too: its range is the default plus that of weapon
    // 0.
    EXPECT_FLOAT_EQ(player().AttackRange(), player().DefaultAttackRange + weapons().GetWeaponByID("0").Range);
    EXPECT_EQ(store().GetString("Current_Weapon"), "42"); // a read never rewrites the save
}

TEST_F(WeaponManagerTest, WithoutWeaponZeroTheCurrentWeaponFails) {
    std::erase_if(weapons().weapons, [](const WeaponInfo& w) { return w.ID == "0"; });
    // Confirms the erase took effect before the fallback is tried without its target.
    ASSERT_THROW(weapons().GetWeaponByID("0"), std::out_of_range);
    // Both ways to the fallback are covered: first with no choice stored, then with an ID that
    // doesn't exist. Each ends at weapon 0 and so throws.
    EXPECT_THROW(weapons().CurrentWeapon(), std::out_of_range);
    store().SetString("Current_Weapon", "42");
    EXPECT_THROW(weapons().CurrentWeapon(), std::out_of_range);
}

// Names in a weapon asset are plain strings, so a misspelt animation, attachment or bone would
// otherwise show up only in play. The weapon's ID is added to the messages to tell which asset is
// wrong.
TEST_F(WeaponManagerTest, EveryShippedWeaponFitsTheFighter) {
    const auto fighter = engine::SkeletonData::Load("Skeletons/Fighter");
    const int weaponSlot = fighter->FindSlot("weapon");
    ASSERT_GE(weaponSlot, 0);
    for (const auto& w : weapons().weapons) {
        const WeaponAnimation& a = w.Animations;
        EXPECT_NE(fighter->FindAnimation(a.Idle), nullptr) << w.ID;
        for (const auto& d : a.Deads) EXPECT_NE(fighter->FindAnimation(d), nullptr) << w.ID << d;
        // The up and down attacks must also stand in the Attacks list. They are matched by
        // animation name, and the flags stay true once a match is found.
        bool upInList = false, downInList = false;
        for (const auto& attack : a.Attacks) {
            EXPECT_NE(fighter->FindAnimation(attack.Animation), nullptr) << w.ID << attack.Animation;
            EXPECT_GT(attack.Distance, 1.8f) << w.ID << attack.Animation;
            upInList = upInList || attack.Animation == a.UpAttack.Animation;
            downInList = downInList || attack.Animation == a.DownAttack.Animation;
        }
        EXPECT_TRUE(upInList) << w.ID;
        EXPECT_TRUE(downInList) << w.ID;
        for (const auto& duel : {w.bossAttackAnimation.hit, w.bossAttackAnimation.attack_01,
                                 w.bossAttackAnimation.attack_02, w.bossAttackAnimation.attack_03})
            EXPECT_NE(fighter->FindAnimation(duel), nullptr) << w.ID << duel;
        EXPECT_FALSE(w.attackClips.empty()) << w.ID;
        EXPECT_GE(fighter->FindAttachmentName(w.Attachment), 0) << w.ID << w.Attachment;
        // The two trail bones matter only for a weapon that draws a trail.
        if (w.UsingTrailder) {
            EXPECT_GE(fighter->FindBone(w.TrailPosition1), 0) << w.ID;
            EXPECT_GE(fighter->FindBone(w.TrailPosition2), 0) << w.ID;
        }
        // Reach with the weapon must beat an Enemy02's knock-back at the longest blow.
        float longest = 0.0f;
        for (const auto& attack : a.Attacks) longest = std::max(longest, attack.Distance);
        // For example, with a longest blow of 5 the right side is 9, so the weapon needs a Range
        // above 2.
        EXPECT_GT(7.0f + w.Range, longest + 4.0f) << w.ID;
    }
}

TEST_F(WeaponManagerTest, MalformedWeaponAssetIsSkippedNamingFileAndField) {
    // Each case copies this sound asset and replaces a single value, so the field named in the
    // error can come from nothing else.
    nlohmann::json good = engine::Resources::LoadJson("Weapons/0");
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* field;
    };
    // The pointer says where to do the damage and the field how the reader must spell that place.
    // Both count from zero: /Animations/Attacks/1/Distance is reported as
    // Animations.Attacks[1].Distance, the second attack.
    const Case cases[] = {
        {"/Animations/Attacks/1/Distance", 1.5, "Animations.Attacks[1].Distance"},
        {"/Animations/Deads", nlohmann::json::array(), "Animations.Deads"},
        {"/Range", "far", "Range"},
        {"/ID", nullptr, "ID"},
    };
    for (const auto& c : cases) {
        nlohmann::json bad = good;
        bad[nlohmann::json::json_pointer(c.pointer)] = c.value;
        try {
            // The path is just the label carried into the error; the data comes from the damaged
            // copy.
            WeaponInfo::Read(engine::JsonReader(bad, "Weapons/9"));
            ADD_FAILURE() << c.pointer;
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.File(), "Weapons/9");
            EXPECT_EQ(e.Field(), c.field);
        }
    }
}

} // namespace
