#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
class World;
}

namespace brawler {

class DialogAppearEffect;
class PauseDialog;
class TopUIDrop;

// The pieces the fight scenes' displays share, so that level mode and endless mode
// look alike: the top bar's pills, the dialog frame that scales in, the result rows
// (payout, doubling video, home / main action / shop).
// Positions are local to the parent; dialogs are centred on the 1280x720 canvas.
class HudPieces {
public:
    static constexpr engine::Vec2 kScreenCentre{640.0f, 360.0f};
    static constexpr float kTopBarY = 52.0f;
    static constexpr float kDialogAppearTime = 0.3f;
    // Far enough that the top bar's tallest element is wholly above the screen.
    static constexpr float kTopBarHiddenRise = 150.0f;

    struct DialogFrame {
        engine::GameObject* root = nullptr;
        engine::GameObject* content = nullptr;
        engine::GameObject* behind = nullptr; // drawn behind the panel
        DialogAppearEffect* effect = nullptr;
    };

    struct ResultButtons {
        engine::Button* home = nullptr;
        engine::Button* main = nullptr;
        engine::Button* shop = nullptr;
    };

    struct TopBar {
        engine::GameObject* bar = nullptr;
        TopUIDrop* drop = nullptr;
        engine::GameObject* coins = nullptr; // the balance pill at the bar's left
    };

    // What a result dialog shows under its own lines.
    struct ResultBody {
        engine::Text* coinText = nullptr;
        engine::Button* doubleButton = nullptr;
        ResultButtons row;
    };

    // A pill of the top bar: a dark plate with an icon at its left and a value label;
    // pill is set to the plate's object.
    static engine::Text& TopPill(engine::World& world, engine::GameObject& parent, const std::string& name,
                                 const std::string& icon, engine::Vec2 position, float width,
                                 engine::GameObject*& pill);
    // The coin balance as a pill, for any screen that shows it.
    static engine::GameObject& CoinPill(engine::World& world, engine::GameObject& parent, const std::string& name,
                                        engine::Vec2 position, float width);
    // The black backdrop (which also keeps taps from the fight), the content that
    // scales in, its panel and the title ribbon.
    static DialogFrame BuildDialogFrame(engine::World& world, engine::GameObject& canvas, const std::string& name,
                                        const std::string& ribbon, const std::string& title,
                                        engine::Vec2 panelSize, engine::Color titleColour);
    // The payout row: a caption, the coin and the amount (returned).
    static engine::Text& CoinRow(engine::World& world, engine::GameObject& content, float y);
    // The rewarded-video button: a video icon and the "x2" mark.
    static engine::Button& DoubleButton(engine::World& world, engine::GameObject& content, const std::string& name,
                                        engine::Vec2 position);
    // The answer of a doubling button, greyed while no video has loaded, to a press.
    static void NoVideoAnswer(engine::World& world, engine::Button& button);
    // Home at the left (Escape presses it), the main action in the middle, the shop at the right.
    static ResultButtons ResultRow(engine::World& world, engine::GameObject& content, float y,
                                   const std::string& mainName, const std::string& mainCaption,
                                   const std::string& mainIcon);
    // The top bar that rises out of the way, with the coin balance at its left.
    static TopBar BuildTopBar(engine::World& world, engine::GameObject& canvas);
    // The pause button at the top bar's right end.
    static engine::Button& PauseButton(engine::World& world, engine::GameObject& bar);
    // The payout row at coinY, the doubling button (doubleName) at doubleAt and the
    // row of ways on at rowY.
    static ResultBody BuildResultBody(engine::World& world, engine::GameObject& content, float coinY,
                                      const std::string& doubleName, engine::Vec2 doubleAt, float rowY,
                                      const std::string& mainName, const std::string& mainCaption,
                                      const std::string& mainIcon);
    // Hands body to a result dialog: its payout label, home and shop buttons by their
    // common names, the doubling and main buttons by the dialog's own.
    template <class Dialog>
    static void Attach(Dialog& dialog, const ResultBody& body, engine::Ref<engine::Button> Dialog::*doubleButton,
                       engine::Ref<engine::Button> Dialog::*mainButton) {
        dialog.coinText = *body.coinText;
        dialog.*doubleButton = *body.doubleButton;
        dialog.homeButton = *body.row.home;
        dialog.*mainButton = *body.row.main;
        dialog.shopButton = *body.row.shop;
    }
    // The pause dialog's frame (panelSize) with its resume button at resumeAt.
    static PauseDialog& BuildPauseFrame(engine::World& world, engine::GameObject& canvas, engine::Vec2 panelSize,
                                        engine::Vec2 resumeAt, engine::Vec2 buttonSize);
    // Slowly turning light rays.
    static void Rays(engine::World& world, engine::GameObject& content, engine::Vec2 position, float size);
};

} // namespace brawler
