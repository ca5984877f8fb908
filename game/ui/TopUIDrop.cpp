/*
 * Slides a row of interface elements between two positions each, recorded in Awake: where the
 * layout put them and the same place raised by moveDistance. Show and Hide differ just in target
 * list, time and ease; MoveAll does the work for both.
 */
#include "game/ui/TopUIDrop.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"

namespace brawler {

void TopUIDrop::Awake() {
    // The lists share one index with tranforms, so an empty reference keeps its slot and is
    // skipped later.
    hidePositiones.assign(tranforms.size(), {});
    showPositiones.assign(tranforms.size(), {});
    moves_.assign(tranforms.size(), {});
    for (std::size_t i = 0; i < tranforms.size(); ++i) {
        engine::GameObject* element = tranforms[i].Get();
        if (!element) continue;
        // Read before the shift below; afterwards the laid-out place would be lost.
        showPositiones[i] = element->transform().position();
        // Interface y grows downwards: raising an element is a smaller y.
        element->transform().localPosition.y -= moveDistance;
        hidePositiones[i] = element->transform().position();
    }
    engine::Log::Info("T?OPPPPPPPPPPPPPPPP ");
}

void TopUIDrop::Update() {
    if (engine::Input::KeyDown(engine::Key::Up)) Hide();
    if (engine::Input::KeyDown(engine::Key::Down)) Show();
}

void TopUIDrop::Show() {
    engine::Log::Info("show top UI");
    MoveAll(showPositiones, moveInTime, moveInEase);
}

void TopUIDrop::Hide() { MoveAll(hidePositiones, moveOutTime, moveOutEase); }

void TopUIDrop::MoveAll(const std::vector<engine::Vec2>& targets, float time, engine::Ease ease) {
    // The second bound makes a call before Awake, while the target lists are still empty, move
    // nothing.
    for (std::size_t i = 0; i < tranforms.size() && i < targets.size(); ++i) {
        engine::GameObject* element = tranforms[i].Get();
        if (!element) continue;
        // A new slide replaces one still under way instead of fighting it.
        moves_[i].Kill();
        moves_[i] = engine::Tweens::Move(*element, targets[i], time).SetEase(ease);
    }
}

} // namespace brawler
