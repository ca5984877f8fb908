#pragma once

namespace brawler {

// The names the game's scenes are registered and loaded under.
namespace SceneNames {
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kGamePlay = "GamePlay";
inline constexpr const char* kEndless = "Endless";
inline constexpr const char* kEndlessBoss = "EndlessBoss";
inline constexpr const char* kShop = "Shop";
inline constexpr const char* kLuckyWheel = "LuckyWheel";
inline constexpr const char* kGallery = "Gallery";
} // namespace SceneNames

} // namespace brawler
