/*
 * Joins the panel's buttons to the switches in GameInfo and to the slide. A toggle click writes
 * the switch and nothing else; the switch's OnChanged event then redraws the icon, so a change
 * from elsewhere takes the same path. The slide runs between two points that Awake works out from
 * the panel's authored position, and isAppear says which of them it is heading for.
 */
#include "game/menu/SettingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameInfo.h"

namespace brawler {

void SettingPanel::Awake() {
    if (settingButton) settingButton->onClick.Add(this, &SettingPanel::OnSettingButtonClicked);
    if (musicBgButton) musicBgButton->onClick.Add(this, &SettingPanel::OnMusicButtonClicked);
    if (soundButton) soundButton->onClick.Add(this, &SettingPanel::OnSoundButtonClicked);
    // The handlers added below run on changes, so the icons are drawn once here from the current
    // values.
    DisplayBackgroundSound();
    DisplaySound();
    GameInfo::MusicBgOn().OnChanged.Add(this, &SettingPanel::MusicBgOn_OnChanged);
    GameInfo::SoundOn().OnChanged.Add(this, &SettingPanel::SoundOn_OnChanged);
    if (panelContentImage) {
        engine::GameObject& panel = panelContentImage->gameObject();
        // Read before the panel is moved, since the authored position is the open one. A panel 300
        // high at y 100 is parked at y 400.
        AppearPoint = panel.transform().localPosition;
        // Canvas y grows downwards: "below" adds the height.
        DisapperPoint = AppearPoint + engine::Vec2{0.0f, panelContentImage->size.y};
        panel.transform().localPosition = DisapperPoint;
    }
}

// Each handler was added with this object's pointer, so each is removed before the object goes;
// the switches' events belong to GameInfo, not to this panel.
void SettingPanel::OnDestroy() {
    if (settingButton) settingButton->onClick.Remove(this, &SettingPanel::OnSettingButtonClicked);
    if (musicBgButton) musicBgButton->onClick.Remove(this, &SettingPanel::OnMusicButtonClicked);
    if (soundButton) soundButton->onClick.Remove(this, &SettingPanel::OnSoundButtonClicked);
    GameInfo::MusicBgOn().OnChanged.Remove(this, &SettingPanel::MusicBgOn_OnChanged);
    GameInfo::SoundOn().OnChanged.Remove(this, &SettingPanel::SoundOn_OnChanged);
    // An unfinished slide is stopped along with its owner.
    slide_.Kill();
}

void SettingPanel::OnSettingButtonClicked() {
    // Keeps the state from before the flip: a panel that was out slides to DisapperPoint, one that
    // was in to AppearPoint.
    const bool wasOut = isAppear;
    isAppear = !isAppear;
    if (!panelContentImage) return;
    // A tap during a slide turns it round from where the panel is now.
    slide_.Kill();
    slide_ = engine::Tweens::LocalMove(panelContentImage->gameObject(), wasOut ? DisapperPoint : AppearPoint,
                                       SLIDE_SECONDS)
                 .SetEase(easeType);
}

void SettingPanel::OnMusicButtonClicked() { GameInfo::MusicBgOn().Value(!GameInfo::MusicBgOn().Value()); }

void SettingPanel::OnSoundButtonClicked() { GameInfo::SoundOn().Value(!GameInfo::SoundOn().Value()); }

void SettingPanel::ShowIcon(const engine::Ref<engine::Button>& button, const engine::Ref<engine::Image>& icon,
                            const std::string& sprite) {
    // A separate icon takes the sprite if there is one; otherwise the button's own image does.
    // With neither, nothing is drawn.
    if (icon) icon->SetSprite(sprite);
    else if (button)
        if (auto* face = button->gameObject().Get<engine::Image>()) face->SetSprite(sprite);
}

void SettingPanel::DisplayBackgroundSound() {
    ShowIcon(musicBgButton, musicBgIcon,
             GameInfo::MusicBgOn().Value() ? backgroundSoundOnSprite : backgroundSoundOffSprite);
}

void SettingPanel::DisplaySound() {
    ShowIcon(soundButton, soundIcon, GameInfo::SoundOn().Value() ? soundOnSprite : soundOffSprite);
}

// The event's argument is ignored: the redraw reads the switch again, so it shares one path with
// the first draw in Awake.
void SettingPanel::MusicBgOn_OnChanged(bool) { DisplayBackgroundSound(); }
void SettingPanel::SoundOn_OnChanged(bool) { DisplaySound(); }

} // namespace brawler
