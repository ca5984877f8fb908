#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class World;

// The services kit's message dialog: a modal card with a title, a text and an OK
// button ("messageOkButton") on a top-most canvas that dims and blocks the game
// under it. OK closes it and calls back once. Persistent, so a scene load does not
// take it away before the player has read it.
class MessageDialog : public Component {
public:
    static constexpr int kSortOrder = 29800;
    static constexpr const char* kOkButtonName = "messageOkButton";

    static MessageDialog& Show(World& world, const std::string& title, const std::string& text,
                               std::function<void()> onOk = {});

    const std::string& Title() const { return title_; }
    const std::string& Message() const { return text_; }
    // The OK button's action.
    void Ok();

private:
    std::string title_;
    std::string text_;
    std::function<void()> onOk_;
    bool closed_ = false;
};

} // namespace engine
