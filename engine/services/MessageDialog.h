#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The platform's native message dialog: a title, a text and an OK button
// ("messageOkButton"), over the game and over any scene that comes next. Dialogs
// opened while one is up stack on top of it, the newest first in line for OK.
class MessageDialog : public Component {
public:
    static constexpr const char* kOkButton = "messageOkButton";
    static constexpr float kWidth = 820.0f;

    static MessageDialog& Show(const std::string& title, const std::string& text);
    // Open dialogs, oldest first.
    static std::vector<MessageDialog*> OpenDialogs();
    static void CloseAll();

    const std::string& Title() const { return title_; }
    const std::string& Message() const { return text_; }
    void Close();

private:
    std::string title_;
    std::string text_;
    bool closed_ = false;
};

} // namespace engine
