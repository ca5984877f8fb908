#include "game/scenes/ManagerTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "game/core/SoundManager.h"

namespace brawler {

void RegisterManagerTemplates() {
    engine::Templates::Register("Managers/SoundManager", [](engine::World& world, engine::GameObject* parent) -> engine::GameObject& {
        auto& o = world.Create("SoundManager", parent);
        auto& music = o.Add<engine::AudioSource>(engine::AudioBackend::Channel::Music);
        auto& effects = o.Add<engine::AudioSource>(engine::AudioBackend::Channel::Effects);
        auto& sound = o.Add<SoundManager>();
        sound.backgroundAudio = &music;
        sound.playOneShotAudio = &effects;
        sound.LoadDefaultClips();
        return o;
    });
}

} // namespace brawler
