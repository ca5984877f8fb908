/*
 * Runs a fight with a null renderer and an in-memory store in place of the real ones. The order is
 * the constructor, Load(), a Step() for each frame, then Finish() once. A scene unload during a
 * step reaches SceneWent(), whose snapshot Fingerprint() and Finish() use if it belongs to the
 * last frame.
 */
#include "app/replay/HeadlessFight.h"

#include "app/FrameStepper.h"
#include "app/replay/FightFingerprint.h"
#include "app/replay/ReplayPlayer.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioFactory.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderServer.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/TweenManager.h"
#include "game/core/RunTimeLoader.h"
#include "game/scenes/GameSetup.h"

namespace brawler {

HeadlessFight::HeadlessFight(const Replay& start) : assets_(engine::Resources::Root()) {
    engine::Resources::SetRoot(assets_);
    engine::SettingsStore::Install(std::make_unique<engine::MemoryStore>());
    engine::RenderServer::Install(std::make_unique<engine::NullRenderer>());
    engine::AudioBackend::Install(engine::CreateAudioBackend(true));
    world_ = engine::FrameLoop::CreateWorld();
    GameSetup::RegisterAll();
    scene_ = ReplayPlayer::Start(start);
}

HeadlessFight::~HeadlessFight() {
    // After Finish() the world is already gone and only the tweens are cleared again.
    if (world_) world_->Clear();
    engine::TweenManager::Clear();
    world_.reset();
}

void HeadlessFight::Load() {
    outcome_.emplace();
    engine::SceneManager::LoadNow(*world_, scene_);
    RunTimeLoader::LoadManagers();
    // Subscribed after the load above, so only later scene changes are noted.
    loads_ = engine::SceneManager::OnSceneUnloaded.Value().Subscribe([this](const std::string&) { SceneWent(); });
}

void HeadlessFight::Step(float dt, const std::function<void()>& feedInput) {
    // Counted before the step, so that an unload inside it is stamped with this frame's number,
    // which LastFrameLoaded() compares.
    ++frames_;
    FrameStepper::Step(*world_, dt, feedInput);
}

void HeadlessFight::SceneWent() { atLoad_ = AtLoad{frames_, FightFingerprint::Now(), outcome_->Now()}; }

std::uint64_t HeadlessFight::Fingerprint(bool lastFrame) const {
    return lastFrame && LastFrameLoaded() ? atLoad_->fingerprint : FightFingerprint::Now();
}

Replay::Outcome HeadlessFight::Finish() {
    // Cancelled first, so that clearing the world cannot replace the snapshot.
    loads_.Cancel();
    const Replay::Outcome before = LastFrameLoaded() ? atLoad_->reached : outcome_->Now();
    world_->Clear();
    engine::TweenManager::Clear();
    // After a load the world being cleared holds the next scene, so its teardown must not count
    // towards this fight.
    const Replay::Outcome reached = LastFrameLoaded() ? before : outcome_->AfterTeardown(before);
    world_.reset();
    return reached;
}

} // namespace brawler
