/*
 * Checks the shop's lists of skins and skills together with the settings that record what the
 * player owns, wears and has put in the skill slots. The tests go through the two manager
 * singletons and the current settings store, often writing a key directly to stage a case and
 * reading it back to see what was saved. Besides the normal rules they cover stored names that no
 * longer match an entry, which have to read as the default skin or as a free slot.
 */
#include <stdexcept>
#include <string>

#include "combat/CombatFixture.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "game/core/LevelManager.h"
#include "game/shop/SkillManager.h"
#include "game/shop/SkinManager.h"

using namespace brawler;

namespace {

class CatalogueTest : public combat_test::CombatFixture {
protected:
    SkinManager& skins() { return *SkinManager::Instance(); }
    SkillManager& skills() { return *SkillManager::Instance(); }
    engine::SettingsStore& store() { return engine::SettingsStore::Current(); }
};

TEST_F(CatalogueTest, FreshInstallWearsSkinMinusOneAndLocksWhatTheAssetsLock) {
    ASSERT_GE(skins().skins.size(), 7u);
    EXPECT_EQ(skins().CurrentSkin().ID, "-1");
    ASSERT_TRUE(skins().defaulSkin.has_value());
    EXPECT_FALSE(skins().defaulSkin->InitLock);
    for (const auto& s : skins().skins) {
        // With nothing stored yet, the lock state comes from the asset's own InitLock.
        EXPECT_EQ(s.IsLock(), s.InitLock) << s.ID;
        EXPECT_EQ(s.IsCurrent(), s.ID == "-1") << s.ID;
    }
}

TEST_F(CatalogueTest, EveryShippedSkinIsASkinOfTheFighterAndPricesRise) {
    const auto fighter = engine::SkeletonData::Load("Skeletons/Fighter");
    int previous = 0;
    for (const auto& s : skins().skins) {
        EXPECT_GE(fighter->FindSkin(s.SkinName), 0) << s.SkinName;
        // The default skin is left out of the price check. As previous starts at 0, the next skin
        // needs a price above zero, and prices then rise strictly in list order.
        if (s.ID == "-1") continue;
        EXPECT_GT(s.Price, previous) << s.ID;
        previous = s.Price;
    }
    // Prices rise, so previous now holds the highest one.
    EXPECT_GE(previous, 10000);
}

TEST_F(CatalogueTest, SkinLockRule) {
    struct Case {
        bool initLock;
        int stored; // -1: no key
        bool locked;
    };
    // A skin that starts locked stays so until 0 is stored under its key; no key or a 1 keeps it
    // locked. A skin that starts open ignores a stored 1.
    for (const Case c : {Case{true, -1, true}, Case{true, 1, true}, Case{true, 0, false}, Case{false, -1, false},
                         Case{false, 1, false}}) {
        SkinInfo s;
        s.ID = "test";
        s.InitLock = c.initLock;
        // The rows share one key, so it is cleared first; otherwise the 0 from the third row would
        // still be there for the fourth, which needs no key.
        store().DeleteKey("SKIN_test");
        if (c.stored >= 0) store().SetInt("SKIN_test", c.stored);
        EXPECT_EQ(s.IsLock(), c.locked) << c.initLock << " " << c.stored;
    }
}

TEST_F(CatalogueTest, SkinAssignmentRaisesTheEventAndNoneStoresMinusOne) {
    int changes = 0;
    SkinManager::OnSkinChanged.Add(this, [&changes] { ++changes; });
    skins().CurrentSkin(&skins().GetSkinInfoBySkinName("3"));
    EXPECT_EQ(skins().CurrentSkin().ID, "3");
    skins().CurrentSkin(nullptr);
    EXPECT_EQ(store().GetString("Current_Skins"), "-1");
    EXPECT_EQ(changes, 2);
    // The event is static and the handler holds a reference to a local, so it has to be removed
    // before the test returns.
    SkinManager::OnSkinChanged.RemoveAll(this);
}

TEST_F(CatalogueTest, SkinLookupMatchesTheIdAndNamesWhatIsMissing) {
    // Matched on ID: a skeleton skin name is not an ID.
    EXPECT_THROW(skins().GetSkinInfoBySkinName("ninja"), std::out_of_range);
    try {
        skins().GetSkinInfoBySkinName("99");
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()), "Skin ID:  99 not exist!!");
    }
}

TEST_F(CatalogueTest, AStoredSkinThatIsGoneIsReportedOnceAndReadsAsTheDefault) {
    store().SetString("Current_Skins", "99");
    // The capture covers both reads below, which together may log the missing skin just once.
    engine::LogCapture log;
    EXPECT_EQ(skins().CurrentSkin().ID, "-1");
    EXPECT_TRUE(skins().GetSkinInfoBySkinName("-1").IsCurrent());
    EXPECT_EQ(log.Count("Skin ID:  99 not exist!!"), 1);
    // Reading falls back to the default but does not rewrite the store, so the player's stored
    // choice is kept.
    EXPECT_EQ(store().GetString("Current_Skins"), "99");
    // With the default entry gone too, there is nothing left to fall back on and the read throws.
    std::erase_if(skins().skins, [](const SkinInfo& s) { return s.ID == "-1"; });
    EXPECT_THROW(skins().CurrentSkin(), std::out_of_range);
}

TEST_F(CatalogueTest, FreshInstallSkillsAreLevelOneNoneBoughtSlotsFree) {
    ASSERT_GE(skills().skills.size(), 6u);
    for (const auto& s : skills().skills) {
        EXPECT_EQ(s.CurrentLevel(), 1) << s.SkillName;
        EXPECT_EQ(s.Number(), 0) << s.SkillName;
        EXPECT_FALSE(s.Using()) << s.SkillName;
        EXPECT_GE(s.UpGrades.size(), 3u) << s.SkillName;
        EXPECT_LE(s.UpGrades.size(), 5u) << s.SkillName;
        EXPECT_FALSE(s.Icon.empty());
        EXPECT_FALSE(s.DisalbeIcon.empty());
    }
    EXPECT_GT(skills().skills.back().UnlockLevel, 25); // spread over the fifty levels
    for (int slot = 0; slot < SkillManager::SlotCount; ++slot) EXPECT_EQ(skills().GetSkill(slot), nullptr);
}

TEST_F(CatalogueTest, ASkillUnlocksAtItsLevel) {
    SkillInfo s;
    s.SkillName = "test";
    s.UnlockLevel = 5;
    // The skill is locked while the current level is below UnlockLevel: 4 < 5 is locked, and 5
    // itself is open.
    for (const auto& [current, locked] : {std::pair{1, true}, {4, true}, {5, false}, {50, false}}) {
        LevelManager::CurrentLevel(current);
        EXPECT_EQ(s.Islock(), locked) << current;
    }
}

TEST_F(CatalogueTest, UpgradeLadder) {
    SkillInfo s;
    s.SkillName = "ladder";
    s.UpGrades = {{1000, "1"}, {2000, "2"}, {3000, "3"}};
    struct Case {
        int level;
        int nextPrice; // 0: maxed
    };
    // Levels count from 1 and the list from 0, so the entry at index level is the next step: level
    // 1 leads to index 1 at 2000. Level 3 points past the three entries, which means maxed, and so
    // does the too high level 4.
    for (const Case c : {Case{1, 2000}, Case{2, 3000}, Case{3, 0}, Case{4, 0}}) {
        s.CurrentLevel(c.level);
        EXPECT_EQ(s.IsMaxedUpgrade(), c.nextPrice == 0) << c.level;
        const UpgradeSkillInfo* next = s.GetNextUpgrade();
        EXPECT_EQ(next ? next->Price : 0, c.nextPrice) << c.level;
    }
    // At the first level a ladder of no steps or one step has nothing further to buy.
    for (std::size_t steps : {0u, 1u}) {
        SkillInfo shortLadder;
        shortLadder.SkillName = "short" + std::to_string(steps);
        shortLadder.UpGrades.resize(steps);
        EXPECT_TRUE(shortLadder.IsMaxedUpgrade()) << steps;
    }
}

TEST_F(CatalogueTest, ASkillSitsInOneSlotAtMost) {
    const SkillInfo& a = skills().skills[0];
    const SkillInfo& b = skills().skills[1];
    EXPECT_TRUE(skills().SetSkill(0, &a));
    EXPECT_FALSE(skills().SetSkill(1, &a));
    EXPECT_FALSE(skills().SetSkill(0, &a));
    // The fallback "unset" comes back, so the refused call wrote nothing for slot 1.
    EXPECT_EQ(store().GetString("SkillSlotKey1", "unset"), "unset");
    EXPECT_TRUE(skills().SetSkill(0, &b)); // replaces what the slot held
    EXPECT_EQ(skills().GetSkill(0), &b);
    // Putting b in slot 0 released a, so slot 1 accepts it now.
    EXPECT_TRUE(skills().SetSkill(1, &a));
    EXPECT_EQ(store().GetString("SkillSlotKey1"), a.SkillName);
    EXPECT_TRUE(skills().SetSkill(2, nullptr));
    // Clearing a slot stores an empty string and does not delete the key, or the fallback would
    // come back here.
    EXPECT_EQ(store().GetString("SkillSlotKey2", "unset"), "");
}

// Whichever slot holds a skill, every other slot refuses it, and the slots keep
// what they held.
TEST_F(CatalogueTest, ASkillHeldInAnySlotIsRefusedByEveryOther) {
    const SkillInfo& a = skills().skills[0];
    for (int held = 0; held < SkillManager::SlotCount; ++held) {
        // The slots are emptied first because a is still held from the round before and would be
        // refused in its new slot.
        for (int slot = 0; slot < SkillManager::SlotCount; ++slot) ASSERT_TRUE(skills().SetSkill(slot, nullptr));
        ASSERT_TRUE(skills().SetSkill(held, &a));
        for (int other = 0; other < SkillManager::SlotCount; ++other) {
            if (other == held) continue;
            EXPECT_FALSE(skills().SetSkill(other, &a)) << "held in " << held << ", put in " << other;
            // The refused slot was emptied above, so reading null shows that the attempt left no
            // trace.
            EXPECT_EQ(skills().GetSkill(other), nullptr) << "held in " << held << ", put in " << other;
        }
        EXPECT_EQ(skills().GetSkill(held), &a);
    }
}

TEST_F(CatalogueTest, SlotNumbersOutsideZeroToTwoAreRefused) {
    const SkillInfo& a = skills().skills[0];
    // Valid slots are 0 to 2, so 3 is the first one past the end. Clearing with null is checked
    // too, as a bad index has to throw whatever the skill.
    for (int index : {3, 4, -1}) {
        try {
            skills().SetSkill(index, &a);
            ADD_FAILURE() << index;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), "set skill slot out range!!!");
        }
        EXPECT_THROW(skills().SetSkill(index, nullptr), std::out_of_range);
    }
    EXPECT_FALSE(store().HasKey("SkillSlotKey3"));
}

TEST_F(CatalogueTest, ASlotNamingASkillThatIsGoneReadsFree) {
    // No skill has this name, so the slot reads as free and can be filled again without being
    // cleared first.
    store().SetString("SkillSlotKey0", "Teleport");
    EXPECT_EQ(skills().GetSkill(0), nullptr);
    EXPECT_TRUE(skills().SetSkill(0, &skills().skills[2]));
    EXPECT_EQ(skills().GetSkill(0), &skills().skills[2]);
}

} // namespace
