#pragma once
#include <string>

namespace engine {

class GameObject;

// The path of an interface object: the names of the objects from its canvas (the
// outermost object carrying a Canvas) down to it, joined by "/", as in
// "Canvas/BuyYesNoDialog/buyButton". An object under no canvas gives the names from
// its root down.
std::string WidgetPath(const GameObject& object);

// Whether a path ends with the tail at a name boundary: "SpinGiftDialog/okButton" is a
// tail of "Canvas/SpinGiftDialog/okButton", "Button" is not.
bool PathHasTail(const std::string& path, const std::string& tail);

} // namespace engine
