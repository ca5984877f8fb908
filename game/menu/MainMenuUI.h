#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerProcess.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace brawler {

// The main menu's entries to level mode, endless mode, the shop and the lucky wheel.
// Two states: idle, and loading once an entry has asked for a scene; while loading
// every entry does nothing, so a second quick tap cannot start a second load. An
// entry whose scene does not exist yet logs that and leaves the menu idle.
class MainMenuUI : public engine::Component {
    // What the class keeps for the whole run; its handle below names its member.
    struct State {
        engine::Ref<MainMenuUI> Instance;
    };

public:
    static constexpr int TEST_COINS = 100000000;
    static constexpr int TEST_LEVEL = 28;

    // Despite its name it starts level mode.
    engine::Ref<engine::Button> endlessButton;
    engine::Ref<engine::Button> arenaButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::GameObject> loadingGo;
    bool isLoadingScence = false;
    bool IsTest = false;
    engine::Ref<engine::GameObject> testGo;
    bool IsDeleteAllData = false;
    // The reward pop-up: its light rays turn for as long as it is up.
    engine::Ref<engine::GameObject> rewardUI;

    // The menu on screen, while there is one.
    static constexpr engine::PerProcess<&State::Instance> Instance{};

    // Whether a main menu is on screen and nothing on it moves but its looping
    // ambient motion (the breathing buttons, the fighter's idle, the leaves and the
    // clouds): no load under way, no change (a dialog scaling in, a panel sliding, a
    // count) running, no pop-up or advertisement up.
    static bool AtRest();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void DiMapClicked();
    void EndLessClicked();
    void ShopButtonClicked();
    void SpinButtonClicked();

private:
    // False when a load is under way or the scene is missing; else marks the menu loading.
    bool BeginLoading(const char* scene);
    void ShowLoading() const;
};

} // namespace brawler
