/*
 * Plays advertisements over a small scene and checks that the scene freezes beneath them and then
 * resumes from the same point. A component in the scene records frames, game time and heard keys
 * while a tween moves its object, so a leak in any of these shows up. The tests open the overlay
 * directly, step the world frame by frame and compare the scene's state before, during and after.
 * Closing by time, closing from outside and service answers arriving during the pause are covered.
 */
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/DesktopAdsClient.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "services_game/AdsFixture.h"

namespace ads_test {
namespace {

using engine::AdsOutcome;

// A piece of the scene under the advertisement: it counts its frames, its game time
// and the keys it hears, and moves by a tween.
class SceneClock : public engine::Component {
public:
    int updates = 0;
    double gameSeconds = 0.0;
    int keys = 0;
    void Update() override {
        ++updates;
        gameSeconds += engine::Time::DeltaTime();
        if (engine::Input::KeyDown(engine::Key::Left)) ++keys;
    }
};

class DressingAdPause : public AdsFixture {
protected:
    SceneClock& Scene() {
        // Tweens are stepped by this hook after the routines; without it the object would not move
        // and the check that it stands still would prove nothing.
        world().SetAfterRoutinesHook(&engine::TweenManager::Step);
        engine::GameObject& o = world().Create("Street");
        auto& clock = o.Add<SceneClock>();
        engine::Tweens::MoveX(o, 100.0f, 10.0f);
        world().FlushAwake();
        return clock;
    }
    void Show(engine::AdOverlay::Kind kind, AdsOutcome outcome) {
        // The result stays empty until the overlay reports its end, so having a value means the
        // callback ran.
        engine::AdOverlay::Open(kind, outcome, [this](engine::ShowResult r) { result = r; });
        world().FlushAwake();
    }
    std::optional<engine::ShowResult> result;
};

struct PauseCase {
    engine::AdOverlay::Kind kind;
    AdsOutcome outcome;
    float closesAfter;
};

TEST_F(DressingAdPause, TheSceneUnderAnAdvertisementStandsStillAndGoesOnWhereItWas) {
    const PauseCase cases[] = {
        {engine::AdOverlay::Kind::Interstitial, AdsOutcome::Finish, engine::AdOverlay::kInterstitialSeconds},
        {engine::AdOverlay::Kind::Rewarded, AdsOutcome::Finish, engine::AdOverlay::kRewardedSeconds},
        {engine::AdOverlay::Kind::Rewarded, AdsOutcome::Skip, engine::AdOverlay::kSkipSeconds},
    };
    for (const auto& c : cases) {
        SceneClock& clock = Scene();
        // Lets the clock and the tween get going first, so the values saved next are not just
        // starting values.
        Seconds(0.5f);
        const int updates = clock.updates;
        const double now = engine::Time::Now();
        const float x = clock.transform().position().x;
        result.reset();
        Show(c.kind, c.outcome);
        // Stops about a tenth of a second before the closing time. The 0.3 s further down then
        // carries the overlay past its end.
        for (float t = 0.0f; t < c.closesAfter - 0.1f; t += kDt) {
            // A key is fed on each paused frame, and none may reach the scene.
            engine::Input::FeedKeyDown(engine::Key::Left);
            Frame();
        }
        EXPECT_TRUE(world().Paused());
        EXPECT_EQ(clock.updates, updates);
        EXPECT_EQ(clock.keys, 0);
        EXPECT_DOUBLE_EQ(engine::Time::Now(), now);
        EXPECT_GT(x, 0.0f);
        EXPECT_FLOAT_EQ(clock.transform().position().x, x) << "tweens stand too";
        Seconds(0.3f);
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(world().Paused());
        Seconds(0.5f);
        EXPECT_GT(clock.updates, updates + 20);
        EXPECT_GT(engine::Time::Now(), now + 0.4);
        // The next case builds its own scene, so this one has to go first.
        world().Destroy(clock.gameObject());
        Frame();
    }
}

TEST_F(DressingAdPause, AnAdvertisementTakenDownWithTheKitLetsTheGameGoOn) {
    SceneClock& clock = Scene();
    Show(engine::AdOverlay::Kind::Interstitial, AdsOutcome::Interactive);
    Seconds(0.5f);
    ASSERT_TRUE(world().Paused());
    engine::AdOverlay::CloseAll();
    Frame();
    EXPECT_FALSE(world().Paused());
    const int updates = clock.updates;
    Seconds(0.2f);
    EXPECT_GT(clock.updates, updates);
}

TEST_F(DressingAdPause, TheServicesGoOnAnsweringBehindAnAdvertisement) {
    auto client = engine::AdsService::GetClient();
    client->Initialize(nullptr);
    Seconds(0.3f);
    Show(engine::AdOverlay::Kind::Interstitial, AdsOutcome::Interactive);
    bool loaded = false;
    // The load starts while the world is paused and must still be answered within the 1.2 s that
    // follow.
    client->Rewarded().Load([&loaded](const engine::AdsResult& r) { loaded = r.IsSuccess(); });
    Seconds(1.2f);
    EXPECT_TRUE(world().Paused());
    EXPECT_TRUE(loaded);
}

} // namespace
} // namespace ads_test
