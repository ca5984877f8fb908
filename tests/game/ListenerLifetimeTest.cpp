/*
 * Checks that event lists drop a listener whose component was destroyed without unsubscribing. Two
 * components subscribe to the same two events when they awake, one is destroyed, and both events
 * are then raised.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "game/boss/BossPlayer.h"
#include "game/core/Dispatcher.h"
#include "game/core/HubListener.h"
#include "support/TestWorld.h"

namespace {

using brawler::BossPlayer;
using brawler::Dispatcher;
using brawler::EventID;

// Listens to the duel's static event and to the hub, and forgets to stop: as a
// component whose clean-up never ran would.
class Forgetful : public engine::Component {
public:
    void Awake() override {
        BossPlayer::OnAttackComplete.Add(this, &Forgetful::Heard);
        Dispatcher::RegisterListener(EventID::EnemyDead, brawler::HubListener::Of(this, &Forgetful::Posted));
    }
    void Heard() { ++calls; }
    void Posted(engine::Object*) { ++calls; }
    int calls = 0;
};

TEST(ListenerLifetimeTest, ADestroyedOwnerStillSubscribedIsNeverCalled) {
    testing_support::TestWorld t;
    auto& stays = t.world().Create("Stays").Add<Forgetful>();
    auto& goes = t.world().Create("Goes").Add<Forgetful>();
    t.world().FlushAwake();
    t.world().Destroy(goes.gameObject());
    t.Step();

    // Only the surviving component hears the two events, one call from each, so it counts 2. Each
    // list must also have shrunk from two entries to one, not merely skipped the dead one.
    BossPlayer::OnAttackComplete.Invoke();
    Dispatcher::PostEvent(EventID::EnemyDead, nullptr);

    EXPECT_EQ(stays.calls, 2);
    EXPECT_EQ(BossPlayer::OnAttackComplete.Count(), 1u);
    EXPECT_EQ(Dispatcher::ListenerCount(EventID::EnemyDead), 1u);
}

} // namespace
