#include "app/replay/ReplayRecorder.h"

#include "app/replay/FightFingerprint.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/services/AdOverlay.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"

namespace brawler {
namespace {

// The advertisement up over the scene, which the scene load did not take down.
const engine::AdOverlay* OpenAdvert() {
    if (!engine::World::HasCurrent()) return nullptr;
    for (const engine::AdOverlay* ad : engine::World::Current().FindObjectsOfType<engine::AdOverlay>())
        if (ad->IsOpen()) return ad;
    return nullptr;
}

} // namespace

ReplayRecorder::~ReplayRecorder() {
    if (recording_) engine::Input::SetFeedObserver({});
}

void ReplayRecorder::Begin(std::uint64_t seed, const std::string& scene, int level, const std::string& ads) {
    replay_ = Replay{};
    replay_.seed = seed;
    replay_.scene = scene;
    replay_.level = level;
    replay_.ads = ads;
    replay_.clock = engine::Time::Now();
    replay_.unscaledClock = engine::Time::UnscaledNow();
    replay_.timeScale = engine::Time::TimeScale();
    if (const engine::AdOverlay* ad = OpenAdvert()) {
        replay_.advert = ad->GetKind() == engine::AdOverlay::Kind::Rewarded ? "rewarded" : "interstitial";
        replay_.advertElapsed = ad->Elapsed();
    }
    const engine::SettingsStore& store = engine::SettingsStore::Current();
    for (const std::string& key : Replay::StoredKeys()) {
        const auto kind = store.KindOf(key);
        if (!kind) continue;
        Replay::StoredValue value;
        value.key = key;
        value.isInt = *kind == engine::SettingsStore::Kind::Int;
        if (value.isInt) value.intValue = store.GetInt(key);
        else value.stringValue = store.GetString(key);
        replay_.stored.push_back(value);
    }
    // The screen the run starts on, as a playback starts on the reference one, and
    // where the pointer was left (on the button that started the fight).
    replay_.inputs.push_back({0, engine::InputEvent::Screen(engine::Input::ScreenWidth(), engine::Input::ScreenHeight())});
    if (const engine::Vec2 at = engine::Input::PointerPosition(); at.x != 0.0f || at.y != 0.0f)
        replay_.inputs.push_back({0, engine::InputEvent::Pointer(engine::InputEvent::Kind::PointerMove, at)});
    recording_ = true;
    engine::Input::SetFeedObserver([this](const engine::InputEvent& e) { Heard(e); });
}

void ReplayRecorder::BeginFrame(float dt) {
    if (recording_) replay_.frameTimes.push_back(dt);
}

void ReplayRecorder::EndFrame() {
    if (!recording_ || replay_.frameTimes.empty()) return;
    const std::size_t frame = replay_.frameTimes.size() - 1;
    lastFingerprint_ = FightFingerprint::Now();
    if (frame % Replay::kCheckEvery == Replay::kCheckEvery - 1) replay_.checks.push_back({std::uint32_t(frame), lastFingerprint_});
}

void ReplayRecorder::Heard(const engine::InputEvent& event) {
    const std::uint32_t frame = replay_.frameTimes.empty() ? 0 : std::uint32_t(replay_.frameTimes.size() - 1);
    // A move only sets where the pointer is: of several in a row on one frame, the
    // last is all the frame sees.
    auto& inputs = replay_.inputs;
    if (event.kind == engine::InputEvent::Kind::PointerMove && !inputs.empty() && inputs.back().frame == frame &&
        inputs.back().event.kind == engine::InputEvent::Kind::PointerMove) {
        inputs.back().event = event;
        return;
    }
    inputs.push_back({frame, event});
}

Replay ReplayRecorder::Finish(const Replay::Outcome& claim, std::optional<std::uint64_t> lastFingerprint) {
    if (recording_) engine::Input::SetFeedObserver({});
    // The last frame's fingerprint, unless it fell due anyway.
    if (recording_ && !replay_.frameTimes.empty()) {
        const auto last = std::uint32_t(replay_.frameTimes.size() - 1);
        if (!replay_.checks.empty() && replay_.checks.back().frame == last) replay_.checks.pop_back();
        replay_.checks.push_back({last, lastFingerprint.value_or(lastFingerprint_)});
    }
    recording_ = false;
    replay_.claim = claim;
    return replay_;
}

} // namespace brawler
