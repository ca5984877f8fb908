/*
 * Registers four builders under "Managers/" names, so start-up code can create the long-lived
 * services by name. Registration creates nothing; an object appears when a template is
 * instantiated, and the builder returns it with its components attached.
 */
#include "game/scenes/ManagerTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/services/NotificationCenter.h"
#include "game/core/SoundManager.h"
#include "game/menu/TimeManager.h"
#include "game/services/DataManager.h"

namespace brawler {

void RegisterManagerTemplates() {
    engine::Templates::Register("Managers/SoundManager", [](engine::World& world, engine::GameObject* parent) -> engine::GameObject& {
        auto& o = world.Create("SoundManager", parent);
        // Music and effects get a source each, on separate channels, so a one-shot effect does not
        // take over the source that plays the music. Both are assigned before the clips are
        // loaded.
        auto& music = o.Add<engine::AudioSource>(engine::AudioBackend::Channel::Music);
        auto& effects = o.Add<engine::AudioSource>(engine::AudioBackend::Channel::Effects);
        auto& sound = o.Add<SoundManager>();
        sound.backgroundAudio = &music;
        sound.playOneShotAudio = &effects;
        sound.LoadDefaultClips();
        return o;
    });
    engine::Templates::Register("Managers/TimeManager", [](engine::World& world, engine::GameObject* parent) -> engine::GameObject& {
        auto& o = world.Create("TimeManager", parent);
        o.Add<TimeManager>();
        return o;
    });
    engine::Templates::Register("Managers/DataManager", [](engine::World& world, engine::GameObject* parent) -> engine::GameObject& {
        auto& o = world.Create("DataManager", parent);
        o.Add<DataManager>();
        return o;
    });
    // Reminders that fell due while the game was closed show at start.
    engine::Templates::Register("Managers/NotificationCenter", [](engine::World& world, engine::GameObject*) -> engine::GameObject& {
        // The parent is ignored here: the object comes from Ensure, so it is not placed under
        // whatever the caller passes.
        return engine::NotificationCenter::Ensure(world).gameObject();
    });
}

} // namespace brawler
