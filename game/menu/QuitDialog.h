#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace brawler {

// The one question the menu's QUIT asks before the game closes. STAY (or Escape)
// closes the question and changes nothing; QUIT asks the program to end. Its
// object is hidden until QUIT is pressed (the menu's button calls Open).
class QuitDialog : public engine::Component {
public:
    engine::Ref<engine::Button> stayButton;
    engine::Ref<engine::Button> quitButton;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Open();
    void Close();
    void OnQuitClick();
    bool IsOpen() const { return gameObject().activeSelf(); }
};

} // namespace brawler
