#include "app/replay/HeadlessFight.h"

#include "app/FrameStepper.h"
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
#include "game/core/EndlessRun.h"
#include "game/core/RunTimeLoader.h"
#include "game/core/Wallet.h"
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
    if (world_) world_->Clear();
    engine::TweenManager::Clear();
    world_.reset();
}

void HeadlessFight::Load() {
    engine::SceneManager::LoadNow(*world_, scene_);
    RunTimeLoader::LoadManagers();
    coinsBefore_ = Wallet::Balance();
}

void HeadlessFight::Step(float dt, const std::function<void()>& feedInput) { FrameStepper::Step(*world_, dt, feedInput); }

Replay::Outcome HeadlessFight::Finish() {
    Replay::Outcome reached;
    reached.result = GameSetup::Result();
    reached.level = GameSetup::Level();
    world_->Clear();
    engine::TweenManager::Clear();
    reached.coins = Wallet::Balance() - coinsBefore_;
    reached.wave = EndlessRun::Wave();
    world_.reset();
    return reached;
}

} // namespace brawler
