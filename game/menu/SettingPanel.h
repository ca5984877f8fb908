#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace brawler {

// The settings panel: the settings button slides it out and back; its two toggles flip
// the persisted music and sound switches, and their icons follow the switches, also
// when something else changes them. The panel starts closed, one panel height below
// its authored place.
class SettingPanel : public engine::Component {
public:
    static constexpr float SLIDE_SECONDS = 0.25f;

    engine::Ref<engine::Button> settingButton;
    engine::Ref<engine::Button> musicBgButton;
    engine::Ref<engine::Button> soundButton;
    // The toggles' icons (the round faces stay; the icon tells on from off).
    engine::Ref<engine::Image> musicBgIcon;
    engine::Ref<engine::Image> soundIcon;
    std::string soundOnSprite = "sound";
    std::string soundOffSprite = "sound_off";
    std::string backgroundSoundOffSprite = "music_off";
    std::string backgroundSoundOnSprite = "music";
    engine::Ref<engine::Image> panelContentImage;
    bool isAppear = false;
    engine::Vec2 AppearPoint;
    engine::Vec2 DisapperPoint;
    engine::Ease easeType = engine::Ease::OutBack;

    void Awake() override;
    void OnDestroy() override;

    void OnSettingButtonClicked();
    void OnMusicButtonClicked();
    void OnSoundButtonClicked();
    void DisplayBackgroundSound();
    void DisplaySound();

private:
    void MusicBgOn_OnChanged(bool on);
    void SoundOn_OnChanged(bool on);
    static void ShowIcon(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& icon,
                         const std::string& sprite);

    engine::Tween slide_;
};

} // namespace brawler
