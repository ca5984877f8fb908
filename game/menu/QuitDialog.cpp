#include "game/menu/QuitDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/QuitRequest.h"
#include "engine/input/Input.h"

namespace brawler {

void QuitDialog::Awake() {
    if (stayButton) stayButton->onClick.Add(this, &QuitDialog::Close);
    if (quitButton) quitButton->onClick.Add(this, &QuitDialog::OnQuitClick);
}

void QuitDialog::OnDestroy() {
    if (stayButton) stayButton->onClick.Remove(this, &QuitDialog::Close);
    if (quitButton) quitButton->onClick.Remove(this, &QuitDialog::OnQuitClick);
}

// Escape is STAY from the first frame, while the question still scales in and its
// buttons cannot take the focus yet.
void QuitDialog::Update() {
    if (engine::Input::KeyDown(engine::Key::Escape)) Close();
}

void QuitDialog::Open() { gameObject().SetActive(true); }

void QuitDialog::Close() { gameObject().SetActive(false); }

void QuitDialog::OnQuitClick() {
    Close();
    engine::QuitRequest::Request();
}

} // namespace brawler
