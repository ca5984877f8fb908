/*
 * Drives the Shop scene with scripted taps, drags and key presses, then checks the wallet, the
 * settings store and the widgets. A test puts coins and a level in place with Open, feeds script
 * text through Play, and reads the result through Find, Part, TextOf and StateOf. Store values
 * that the scene should start from are written before Open, and the dialog helpers need the scene
 * that Open loads. One parameterised suite starts from out-of-range saved skill numbers. The last
 * test installs a file-backed store, so that a second handle can change the save between the
 * drawing of the screen and the tap.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/InputScript.h"
#include "app/ScratchFolder.h"
#include "engine/store/SqliteStore.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Player.h"
#include "game/core/Wallet.h"
#include "game/shop/BuyYesNoDialog.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Outline.h"
#include "game/shop/DragController.h"
#include "game/shop/DragSlot.h"
#include "game/shop/PlayerShop.h"
#include "game/shop/ShopSceneController.h"
#include "game/shop/ShopSprites.h"
#include "game/shop/SkillManager.h"
#include "game/shop/SkinManager.h"
#include "game/ui/GameplayUI.h"
#include "game/ui/LoseDialog.h"
#include "game/ui/WinDialog.h"
#include "game/widgets/FlashNote.h"
#include "scenes/SceneRunner.h"
#include "support/TestNames.h"

using namespace brawler;
using testing_support::SceneRunner;

namespace {

class ShopSceneTest : public ::testing::Test {
protected:
    // Asks for the current store at each call instead of keeping a reference, so the helper
    // follows the stores that the last test installs.
    engine::SettingsStore& store() { return engine::SettingsStore::Current(); }

    // The coins are added to whatever the wallet holds, so the balance equals the argument only on
    // an empty save. With 0 coins nothing is credited at all. The level is set before the load, so
    // the scene comes up with it already in force.
    void Open(Wallet::Coins coins, int currentLevel = 1) {
        if (coins > 0) Wallet::Credit(coins);
        LevelManager::CurrentLevel(currentLevel);
        run.Load("Shop");
        // Lets the scene run for a moment before the first script touches it.
        run.StepSeconds(0.2f);
    }
    // Plays a script to its end, a few frames apart per line.
    void Play(const std::string& text) {
        // The assertions in this helper end only Play itself; the calling test carries on after a
        // failed script.
        std::string error;
        auto script = InputScript::Parse(text, "test", error);
        ASSERT_TRUE(script) << error;
        // Script times count from this call and not from the start of the test, so every Play can
        // begin again at 0.
        const double start = engine::Time::Now();
        // The limit of 600 frames keeps a script that never finishes from hanging the run; the
        // assertion after the loop then reports it.
        for (int frame = 0; frame < 600 && !script->Finished(); ++frame)
            run.Step([&] { script->Feed(engine::Time::Now() - start); });
        // One more frame after the last line is fed, so that work put off to the next frame is
        // done before the caller checks.
        run.Step();
        ASSERT_TRUE(script->Finished());
    }
    // The name may be a path such as "skill-Shield/SkillName". Callers use a null result to show
    // that an object is absent.
    engine::GameObject* Find(const std::string& name) { return InputScript::Resolve(name); }
    template <class T>
    T* Part(const std::string& name) {
        // Looks from the named object downwards, so the name of a button is enough to reach its
        // label. Null means that either the object or the component is missing.
        engine::GameObject* o = Find(name);
        return o ? o->GetInChildren<T>(true) : nullptr;
    }
    std::string TextOf(const std::string& name) {
        const auto* t = Part<engine::Text>(name);
        // A missing label gives a string that fails the comparison readably, instead of a null
        // dereference.
        return t ? t->text : "<none>";
    }
    // Dereferences the scene controller without a check, so it is valid only once Open has loaded
    // the shop.
    BuyYesNoDialog& Confirmation() { return *ShopSceneController::Instance->buyYesNoDialog; }
    // The dialog object can still be reached while it is closed, so being open is read from its
    // active state and not from its existence.
    bool DialogOpen() { return Confirmation().gameObject().activeInHierarchy(); }
    std::string StateOf(const std::string& entry) {
        // An entry shows whether it is selected or merely owned through the sprite of its State
        // child, so the sprite name is what the tests compare.
        engine::GameObject* o = Find(entry + "/State");
        return o ? o->Get<engine::Image>()->sprite : "<none>";
    }

    SceneRunner run;
};

// Tests both sides of the price limit: with 999 coins a weapon of 1000 is refused and the dialog
// stays open, with exactly 1000 it is bought and the balance ends at 0.
TEST_F(ShopSceneTest, AWeaponOfAThousandWithNineHundredNinetyNineAndWithAThousand) {
    struct Case {
        Wallet::Coins coins;
        bool bought;
    };
    for (const Case c : {Case{999, false}, Case{1000, true}}) {
        // Clears the first case's save. Without this its 999 coins would remain, and crediting
        // 1000 would give 1999.
        store().DeleteAll();
        Open(c.coins);
        Play("0 click tab0\n0.1 click weapon-3\n");
        ASSERT_TRUE(DialogOpen());
        EXPECT_EQ(TextOf("BuyYesNoDialog/buyButton"), "1000");
        Play("0 click BuyYesNoDialog/buyButton\n");
        EXPECT_EQ(Wallet::Balance(), c.bought ? 0 : 999) << c.coins;
        EXPECT_EQ(DialogOpen(), !c.bought) << c.coins;
        EXPECT_EQ(WeaponManager::Instance()->GetWeaponByID("3").IsLock(), !c.bought) << c.coins;
        // Buying also equips: the current weapon moves from "0" to "3" in the same tap, while a
        // refusal leaves "0" in hand.
        EXPECT_EQ(WeaponManager::Instance()->CurrentWeapon().ID, c.bought ? "3" : "0") << c.coins;
        if (c.bought) {
            EXPECT_EQ(StateOf("weapon-3"), ShopSprites::kStateSelect);
            EXPECT_EQ(StateOf("weapon-0"), ShopSprites::kStateOwned);
            // The preview holds the new weapon's guard at once.
            const auto figures = run.world().FindObjectsOfType<PlayerShop>();
            // Asserted rather than expected, because front() on an empty list is undefined.
            ASSERT_EQ(figures.size(), 1u);
            ASSERT_TRUE(figures.front()->skeAni->state.Current());
            EXPECT_EQ(figures.front()->skeAni->state.Current()->Name(),
                      WeaponManager::Instance()->GetWeaponByID("3").Animations.Idle);
        } else {
            // Turned down with the reason, the price in red and the coin packs at hand.
            ASSERT_TRUE(Confirmation().shortNote);
            // The note is checked for being shown as well as for its text, since the object
            // outlives the message, as the reopened dialog below relies on.
            EXPECT_TRUE(Confirmation().shortNote->Shown());
            EXPECT_EQ(Confirmation().shortNote->Reason(), "Not enough coins");
            EXPECT_NE(Confirmation().coinText->color(), engine::Color::White());
            Play("0 click BuyYesNoDialog/getCoinsButton\n");
            // The button that leads here can be found only after a refusal; the reopened dialog
            // below must be without it.
            EXPECT_TRUE(Find("coinPackCloseButton")) << "the coin packs are open";
            Play("0 click coinPackCloseButton\n0 click BuyYesNoDialog/cancelButton\n");
            EXPECT_FALSE(DialogOpen());
            // Opened again, the dialog starts without the answer.
            Play("0 click weapon-3\n");
            EXPECT_FALSE(Confirmation().shortNote->Shown());
            EXPECT_FALSE(Find("BuyYesNoDialog/getCoinsButton"));
        }
    }
}

// Weapon 1 costs 300 and weapon 2 costs 600, so 5000 coins must end at 4100 although the buy
// button is pressed three times.
TEST_F(ShopSceneTest, TwoQuickTapsOnBuyPayOnce) {
    Open(5000);
    // All six lines are due at time 0, so they follow each other as fast as the script player
    // allows. The last press arrives when weapon 2 is already paid for.
    Play("0 click tab0\n0 click weapon-1\n0 click BuyYesNoDialog/buyButton\n0 click weapon-2\n"
         "0 click BuyYesNoDialog/buyButton\n0 click BuyYesNoDialog/buyButton\n");
    EXPECT_EQ(Wallet::Balance(), 5000 - 300 - 600);
    // A stale confirmation pays nothing.
    Confirmation().OnBuyClick();
    // The handler was called directly, past the button and the closed dialog, so the refusal has
    // to come from the confirmation's own state.
    EXPECT_EQ(Wallet::Balance(), 5000 - 300 - 600);
}

// Owed coins are recorded apart from the balance and cannot be spent until PayOwed moves them
// over.
TEST_F(ShopSceneTest, CoinsStillOwedByTheCounterBuyNothingUntilPaidIn) {
    Open(0);
    ASSERT_EQ(Wallet::Owe(1000), Wallet::Recorded::Owed);
    // No tab is clicked first: the weapon entries are reachable as soon as the shop opens.
    Play("0 click weapon-3\n0.1 click BuyYesNoDialog/buyButton\n");
    EXPECT_EQ(Wallet::Balance(), 0);
    EXPECT_TRUE(WeaponManager::Instance()->GetWeaponByID("3").IsLock());
    Wallet::PayOwed(1000);
    // Only the buy button is pressed this time, because the refused dialog is still open on weapon
    // 3. The 1000 coins just paid in cover the price exactly, which leaves both the balance and
    // the debt at 0.
    Play("0 click BuyYesNoDialog/buyButton\n");
    EXPECT_EQ(Wallet::Balance(), 0);
    EXPECT_EQ(Wallet::Owed(), 0);
    EXPECT_FALSE(WeaponManager::Instance()->GetWeaponByID("3").IsLock());
}

// Weapon 0 is already current, yet each of its two taps is announced. The skin manager stays
// silent for the same gesture.
TEST_F(ShopSceneTest, TappingTheCurrentWeaponAnnouncesItAgainTheCurrentSkinDoesNothing) {
    Open(0);
    int weaponChanges = 0, skinChanges = 0;
    // The fixture's address serves as the key under which both handlers are removed again.
    WeaponManager::OnCurrentWeaponChanged.Add(this, [&weaponChanges] { ++weaponChanges; });
    SkinManager::OnSkinChanged.Add(this, [&skinChanges] { ++skinChanges; });
    // The skin's ID is "-1", which gives the entry its double hyphen.
    Play("0 click weapon-0\n0.1 click weapon-0\n0.2 click tab1\n0.3 click skin--1\n");
    EXPECT_EQ(weaponChanges, 2);
    EXPECT_EQ(skinChanges, 0);
    EXPECT_FALSE(DialogOpen());
    // These events are static and outlive the test, while the handlers hold references to local
    // counters. They must be removed before the function returns, which is also why the checks
    // above do not abort the test.
    WeaponManager::OnCurrentWeaponChanged.RemoveAll(this);
    SkinManager::OnSkinChanged.RemoveAll(this);
}

// The skin costs 900, so 1000 coins leave 100. The former skin falls back from selected to owned.
TEST_F(ShopSceneTest, ABoughtSkinIsWornByThePreviewAndByTheNextFighter) {
    Open(1000);
    Play("0 click tab1\n0.1 click skin-2\n0.2 click BuyYesNoDialog/buyButton\n");
    EXPECT_EQ(store().GetString("Current_Skins"), "2");
    EXPECT_EQ(Wallet::Balance(), 100);
    EXPECT_EQ(StateOf("skin-2"), ShopSprites::kStateSelect);
    EXPECT_EQ(StateOf("skin--1"), ShopSprites::kStateOwned);
    const auto figures = run.world().FindObjectsOfType<PlayerShop>();
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures.front()->skeAni->skeleton.SkinName(), "red_band");
    // Moves on from the shop to a level, so the check covers the fighter's own skeleton and not
    // just the preview's.
    run.StartLevel(1);
    run.Step();
    ASSERT_TRUE(Player::Instance);
    EXPECT_EQ(Player::Instance->skeAni->skeleton.SkinName(), "red_band");
}

// Skill units are bought straight from the entry, without the confirmation dialog, so each tap is
// a complete purchase. The expected cost is worked out from the catalogue's price, so a new price
// does not break the test.
TEST_F(ShopSceneTest, ThreeSkillPurchasesCountThreeAndCostThreePrices) {
    Open(10000);
    const SkillInfo& fireball = *SkillManager::Instance()->GetSkillInfoByName("Fireball");
    Play("0 click tab2\n0.1 click skillBuy-Fireball\n0.2 click skillBuy-Fireball\n0.3 click skillBuy-Fireball\n");
    EXPECT_EQ(store().GetInt("Current_Number_Fireball", 0), 3);
    EXPECT_EQ(Wallet::Balance(), 10000 - 3 * fireball.Price);
    EXPECT_EQ(TextOf("skill-Fireball/Icon/Count/Number"), "3");
}

// Level 5 lies between the two skills looked at: Shield is open, and Lightning waits for level 9.
TEST_F(ShopSceneTest, SkillEntriesLockedAvailableAndMaxed) {
    const SkillInfo* shield = nullptr;
    Open(100000, 5);
    shield = SkillManager::Instance()->GetSkillInfoByName("Shield");
    ASSERT_TRUE(shield);
    // Climb Shield to its top.
    std::string climb = "0 click tab2\n";
    // Starts at 1 because a skill begins at level 1: a list of four levels would need three
    // upgrades. One tap more would press a button that has already been switched off.
    for (std::size_t i = 1; i < shield->UpGrades.size(); ++i) climb += "0.1 click skillUpgrade-Shield\n";
    Play(climb);
    EXPECT_TRUE(shield->IsMaxedUpgrade());
    EXPECT_EQ(TextOf("skillUpgrade-Shield"), "Max Level");
    EXPECT_FALSE(Part<engine::Button>("skillUpgrade-Shield")->interactable);
    // The top level ends the upgrades only; units of the skill can still be bought.
    EXPECT_TRUE(Part<engine::Button>("skillBuy-Shield")->interactable);
    EXPECT_EQ(TextOf("skill-Shield/SkillName"), "Shield (l.v " + std::to_string(shield->UpGrades.size()) + ")");

    // Lightning opens at level 9: red, both buttons off, and a tap buys nothing.
    const Wallet::Coins before = Wallet::Balance();
    // The balance was noted after Shield's upgrades had been paid for, so any later difference
    // could come only from Lightning.
    auto* lock = Part<engine::Text>("skill-Lightning/LockAtLevel");
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->text, "(Requip level 9 to unlock)");
    EXPECT_EQ(lock->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(Part<engine::Button>("skillBuy-Lightning")->interactable);
    EXPECT_FALSE(Part<engine::Button>("skillUpgrade-Lightning")->interactable);
    Play("0 click skillBuy-Lightning\n0.1 click skillUpgrade-Lightning\n");
    EXPECT_EQ(Wallet::Balance(), before);
    EXPECT_EQ(store().GetInt("Current_Number_Lightning", 0), 0);
}

// 400 coins cover neither a unit of Fireball nor its next level, which costs 800.
TEST_F(ShopSceneTest, ASkillTheBalanceCannotPayChangesNothingAndSaysWhy) {
    Open(400);
    Play("0 click tab2\n");
    // The note object does not exist until the first refusal.
    EXPECT_FALSE(Find("skill-Fireball/shortNote"));
    for (const char* press : {"skillBuy-Fireball", "skillUpgrade-Fireball"}) {
        Play(std::string("0 click ") + press + "\n");
        const auto* note = Part<FlashNote>("skill-Fireball/shortNote");
        ASSERT_TRUE(note) << press;
        EXPECT_EQ(note->Reason(), "Not enough coins") << press;
    }
    EXPECT_EQ(Wallet::Balance(), 400);
    // Looks for the key and not for a value of 0: a refused purchase must not write anything, not
    // even a default.
    EXPECT_FALSE(store().HasKey("Current_Number_Fireball"));
    EXPECT_FALSE(store().HasKey("Current_Level_Fireball"));
}

TEST_F(ShopSceneTest, TheBackButtonLoadsTheMenuOnce) {
    Open(0);
    auto* back = Find("backButton");
    ASSERT_TRUE(back);
    // Taken after Open, whose own load of the shop would otherwise be counted.
    const int loads = engine::SceneManager::LoadCount();
    // Both clicks are sent without a frame between them, so the second one arrives before the
    // scene change has been stepped through.
    engine::EventSystem::Click(*back);
    engine::EventSystem::Click(*back);
    run.Step();
    run.Step();
    EXPECT_EQ(engine::SceneManager::ActiveScene(), "MainMenu");
    EXPECT_EQ(engine::SceneManager::LoadCount(), loads + 1);
}

TEST_F(ShopSceneTest, EveryShopEntryOpensTheShop) {
    // Polls for up to three seconds, because a scene change takes frames to complete.
    const auto reachesShop = [this] {
        return run.StepUntil([] { return engine::SceneManager::ActiveScene() == "Shop"; }, 3.0f);
    };
    run.Load("MainMenu");
    run.StepSeconds(0.2f);
    engine::GameObject* menuShop = Find("shopButton");
    ASSERT_TRUE(menuShop);
    engine::EventSystem::Click(*menuShop);
    EXPECT_TRUE(reachesShop()) << "menu";

    const std::function<void()> entries[] = {
        // What their shop buttons do while the dialog is up.
        [] { GameplayUI::Instance->winDialog->OnShopClick(); },
        [] { GameplayUI::Instance->loseDialog->OnShopClick(); },
        [] { GameplayUI::Instance->GoShop(); },
    };
    int which = 0;
    for (const auto& enter : entries) {
        // Each round starts a level again to leave the shop reached by the round before; otherwise
        // the wait would succeed at once.
        run.StartLevel(1);
        run.Step();
        ASSERT_TRUE(GameplayUI::Instance);
        enter();
        EXPECT_TRUE(reachesShop()) << which++;
    }
}

// --- the skill-slot dialog ---------------------------------------------------------

TEST_F(ShopSceneTest, SlotDialogDragsDropsRefusesAndRemembers) {
    Open(0, 12);
    // Set before the slots button is pressed, because the dialog reads the stored slots when it is
    // made.
    store().SetString("SkillSlotKey0", "");
    Play("0 click tab2\n0.1 click slotsButton\n");
    for (int i = 0; i < 3; ++i) {
        const std::string slot = "DragSlot-" + std::to_string(i);
        // An empty slot keeps its image object and makes it fully transparent, but it has no Count
        // object at all.
        EXPECT_EQ(Part<engine::Image>(slot + "/SlotImage")->color.a, 0.0f) << slot;
        EXPECT_EQ(Find(slot + "/Count"), nullptr) << slot;
    }
    Play("0 drag DragHandler-Fireball DragSlot-1\n");
    EXPECT_EQ(store().GetString("SkillSlotKey1"), "Fireball");
    EXPECT_EQ(Part<engine::Image>("DragSlot-1/SlotImage")->sprite, "skill_fireball");
    // A finished drag must hide the ghost and forget the skill, whether or not a slot took the
    // drop.
    EXPECT_FALSE(DragController::Instance->DragObject->activeSelf());
    EXPECT_TRUE(DragController::Instance->DragSkill.empty());

    // Not twice, and not by a drop next to every slot.
    Play("0 drag DragHandler-Fireball DragSlot-2\n0.6 drag DragHandler-Shield Hint\n");
    // Slot 1 already holds Fireball, so slot 2 refuses a second copy. Shield was dropped on the
    // hint text, which is no slot.
    EXPECT_EQ(store().GetString("SkillSlotKey2", ""), "");
    EXPECT_EQ(store().GetString("SkillSlotKey1"), "Fireball");
    EXPECT_FALSE(DragController::Instance->DragObject->activeSelf());

    // Emptying slot 1 and then dropping on slot 2 moves it.
    Play("0 click DragSlot-1/closeButton\n0.1 drag DragHandler-Fireball DragSlot-2\n");
    EXPECT_EQ(store().GetString("SkillSlotKey1"), "");
    EXPECT_EQ(store().GetString("SkillSlotKey2"), "Fireball");

    // Whirlwind opens at level 15: pressing it shows no ghost and drops nothing.
    engine::LogCapture log;
    Play("0 drag DragHandler-Whirlwind DragSlot-0\n");
    // The log line marks the start of a drag, so a count of 0 shows that the locked skill was
    // refused at the press and not at the drop.
    EXPECT_EQ(log.Count("Begin Drag"), 0);
    EXPECT_EQ(store().GetString("SkillSlotKey0"), "");

    // Closed and made again, the dialog shows what the slots hold.
    Play("0 click SelectSkillDialog/closeButton\n0.1 click slotsButton\n");
    EXPECT_EQ(Part<engine::Image>("DragSlot-2/SlotImage")->sprite, "skill_fireball");
    EXPECT_EQ(Part<engine::Image>("DragSlot-2/SlotImage")->color.a, 1.0f);
    EXPECT_EQ(Part<engine::Image>("DragSlot-1/SlotImage")->color.a, 0.0f);
}

// Without a pointer: Tab to a skill's icon and Enter picks it (a gold rim), Tab on to
// a slot and Enter places it. A locked skill is not picked; a second press lets go.
TEST_F(ShopSceneTest, TheKeysPickASkillThenASlot) {
    Open(0, 12);
    store().SetString("SkillSlotKey0", "");
    Play("0 click tab2\n0.1 click slotsButton\n");
    // Presses Tab until the named button has the focus and the focus ring is visible. It looks
    // before each press, so a button that is already focused costs no key, and 20 presses is the
    // limit.
    const auto tabTo = [&](const std::string& name) {
        for (int i = 0; i < 20; ++i) {
            const engine::Button* focused = engine::FocusNavigator::Focused();
            if (engine::FocusNavigator::RingShown() && focused && focused->gameObject().Name() == name) return true;
            Play("0 key tab\n");
        }
        return false;
    };
    // A missing outline and a disabled one both count as no rim.
    const auto rimmed = [&](const std::string& icon) {
        const auto* rim = Find(icon)->Get<engine::Outline>();
        return rim && rim->enabled();
    };
    ASSERT_TRUE(tabTo("DragHandler-Fireball"));
    Play("0 key enter\n");
    EXPECT_EQ(DragController::Instance->PickedSkill, "Fireball");
    EXPECT_TRUE(rimmed("DragHandler-Fireball"));
    ASSERT_TRUE(tabTo("DragSlot-1"));
    Play("0 key enter\n");
    EXPECT_EQ(store().GetString("SkillSlotKey1"), "Fireball");
    EXPECT_EQ(Part<engine::Image>("DragSlot-1/SlotImage")->sprite, "skill_fireball");
    EXPECT_TRUE(DragController::Instance->PickedSkill.empty()) << "placed, the pick is spent";
    EXPECT_FALSE(rimmed("DragHandler-Fireball"));

    // A slot pressed with nothing picked, a locked skill, a pick let go: nothing moves.
    Play("0 click DragSlot-0\n0.1 click DragHandler-Whirlwind\n0.2 click DragSlot-0\n");
    // Whirlwind needs level 15 and the test runs at 12, so its tap picks nothing and the slot
    // press after it has nothing to place.
    EXPECT_EQ(store().GetString("SkillSlotKey0", ""), "");
    Play("0 click DragHandler-Shield\n0.1 click DragHandler-Shield\n0.2 click DragSlot-0\n");
    // The second tap on Shield undid the first, so the slot again finds no pick.
    EXPECT_EQ(store().GetString("SkillSlotKey0", ""), "");
    // The mouse may take the same way: a tap on the icon, a tap on the slot.
    Play("0 click DragHandler-Shield\n0.1 click DragSlot-0\n");
    EXPECT_EQ(store().GetString("SkillSlotKey0"), "Shield");
}

TEST_F(ShopSceneTest, ASlotFrameNumberedThreeRefusesWithTheCataloguesError) {
    Open(0, 12);
    Play("0 click tab2\n0.1 click slotsButton\n");
    auto slots = run.world().FindObjectsOfType<DragSlot>();
    ASSERT_EQ(slots.size(), 3u);
    DragSlot& frame = *slots.front();
    // The three slots are numbered 0 to 2, so 3 is the first index out of range.
    frame.SlotIndex = 3;
    engine::LogCapture log;
    frame.SetSkillInfo(SkillManager::Instance()->GetSkillInfoByName("Fireball"));
    frame.OnCloseClick();
    // One error comes from setting a skill and one from closing the slot, so both paths check the
    // index.
    EXPECT_EQ(log.Count("set skill slot out range!!!"), 2);
    EXPECT_FALSE(store().HasKey("SkillSlotKey3"));
}

// A hand-edited save's skill numbers: a purchase or an upgrade on them never wraps,
// never sells below the first level, and takes no coins for what it cannot give.
struct HostileSkillNumber {
    const char* name;
    const char* key;
    int stored;
    const char* click;
    int after;   // the count or level after the click; -1 for the skill's top level
    bool charged;
};

// GoogleTest calls this to print the case by name in its messages, instead of dumping the struct's
// bytes.
void PrintTo(const HostileSkillNumber& c, std::ostream* out) { *out << c.name; }

// Counts stop at the largest int: 2147483646 can still grow by one and is charged, 2147483647
// cannot and is free of charge. Negative numbers are first raised to their floor: a count of -9 is
// taken as 0, so one purchase gives 1, and a level of -5 is taken as 1, so one upgrade gives 2.
const HostileSkillNumber kHostileSkillNumbers[] = {
    {"count at the int top", "Current_Number_Fireball", 2147483647, "skillBuy-Fireball", 2147483647, false},
    {"count one below the top", "Current_Number_Fireball", 2147483646, "skillBuy-Fireball", 2147483647, true},
    {"negative count", "Current_Number_Fireball", -9, "skillBuy-Fireball", 1, true},
    {"negative level", "Current_Level_Fireball", -5, "skillUpgrade-Fireball", 2, true},
    {"level far past the top", "Current_Level_Fireball", 2147483647, "skillUpgrade-Fireball", -1, false},
};

// Takes the helpers from the shop fixture and GetParam from the interface class.
class ShopHostileSkillTest : public ShopSceneTest, public ::testing::WithParamInterface<HostileSkillNumber> {};

TEST_P(ShopHostileSkillTest, IsBoundedAtReadAndAtPurchase) {
    const HostileSkillNumber& c = GetParam();
    // Stored before Open, so the shop is built on the bad number just as it would be from a saved
    // game.
    store().SetInt(c.key, c.stored);
    Open(100000);
    const SkillInfo& fireball = *SkillManager::Instance()->GetSkillInfoByName("Fireball");
    engine::LogCapture log;
    Play(std::string("0 click tab2\n0.1 click ") + c.click + "\n");
    // The key's name decides whether the result is read back as a level or as a count.
    const bool level = std::string(c.key).find("Level") != std::string::npos;
    EXPECT_EQ(level ? fireball.CurrentLevel() : fireball.Number(), c.after < 0 ? fireball.TopLevel() : c.after);
    // Checks only whether coins were taken, not how many.
    EXPECT_EQ(Wallet::Balance() < 100000, c.charged);
    if (!level && !c.charged) {
        EXPECT_TRUE(log.Has("Fireball is at its most (2147483647); nothing was bought and no coins were taken"));
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, ShopHostileSkillTest, ::testing::ValuesIn(kHostileSkillNumbers),
                         testing_support::CaseName<HostileSkillNumber>);

// Two copies of the game on one save: this one has the entry on screen, the other
// has bought meanwhile (its writes made here through a second handle on the file).
// What this copy's tap decides is read again inside its payment.
struct RacedPurchase {
    const char* name;
    const char* open;      // the script that puts the entry on this copy's screen
    int fireballShown;     // Fireball's level when the screen was drawn
    // Runs after the entry has been drawn and before the tap, so the screen is out of date when
    // the tap comes.
    std::function<void(engine::SettingsStore&)> otherCopy;
    const char* tap;
    // What the other copy left in the wallet, less whatever this tap itself has to pay.
    Wallet::Coins coinsAfter;
    std::function<bool()> owned;  // what this copy then finds in the store
};

TEST_F(ShopSceneTest, APurchaseTheOtherCopyMadeMeanwhileIsNotPaidAgain) {
    // Writes the wallet's stored form straight through the given handle, because the Wallet
    // functions are not told which store to use.
    const auto coins = [](engine::SettingsStore& s, Wallet::Coins n) {
        s.SetString("COIN_KEY", "{\"value\":" + std::to_string(n) + "}");
    };
    const auto fireball = [] { return SkillManager::Instance()->GetSkillInfoByName("Fireball")->CurrentLevel(); };
    const RacedPurchase cases[] = {
        {"weapon 3", "0 click tab0\n0.1 click weapon-3\n", 1,
         [&](auto& s) {
             // A stored 0 marks the weapon as bought, after which IsLock must answer false; the
             // skin case below does the same.
             s.SetInt("Weapon_3", 0);
             s.SetString("Current_Weapon", "3");
             coins(s, 4000);
         },
         "0 click BuyYesNoDialog/buyButton\n", 4000,
         [] { return !WeaponManager::Instance()->GetWeaponByID("3").IsLock(); }},
        {"skin 2", "0 click tab1\n0.1 click skin-2\n", 1,
         [&](auto& s) {
             s.SetInt("SKIN_2", 0);
             coins(s, 4100);
         },
         "0 click BuyYesNoDialog/buyButton\n", 4100,
         [] { return !SkinManager::Instance()->GetSkinInfoBySkinName("2").IsLock(); }},
        // Shown at level 1 (next step 800); the other copy reached level 2, so this
        // tap buys level 3 at its own price.
        {"a skill's next level", "0 click tab2\n", 1,
         [&](auto& s) {
             s.SetInt("Current_Level_Fireball", 2);
             coins(s, 4200);
         },
         "0 click skillUpgrade-Fireball\n", 4200 - 1600, [&] { return fireball() == 3; }},
        // Shown one step short of the top; the other copy took that step.
        {"a skill's last level", "0 click tab2\n", 3,
         [&](auto& s) {
             s.SetInt("Current_Level_Fireball", 4);
             coins(s, 4300);
         },
         "0 click skillUpgrade-Fireball\n", 4300, [&] { return fireball() == 4; }},
    };
    for (const RacedPurchase& c : cases) {
        // The distance from the start of the array is the case's index, which gives every case a
        // folder of its own.
        app_test::ScratchFolder folder(std::string("raced-purchase-") + std::to_string(&c - cases));
        // Installed before anything is written or loaded, so this copy of the game works on the
        // file that the second handle opens later.
        engine::SettingsStore::Install(engine::SqliteStore::Open(folder.File("save.db")));
        store().SetInt("Current_Level_Fireball", c.fireballShown);
        Open(5000);
        Play(c.open);
        const auto other = engine::SqliteStore::Open(folder.File("save.db"));
        c.otherCopy(*other);
        Play(c.tap);
        EXPECT_EQ(Wallet::Balance(), c.coinsAfter) << c.name;
        EXPECT_TRUE(c.owned()) << c.name;
        // The dialog has to close even when the tap paid nothing, since the item is already owned.
        EXPECT_FALSE(DialogOpen()) << c.name;
    }
}

} // namespace
