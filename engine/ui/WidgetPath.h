#pragma once
#include <string>

namespace engine {

class GameObject;

// The path of an interface object: the names of the objects from its canvas down to
// it, joined by "/" ("Canvas/SpinGiftDialog/okButton"). An object under no canvas is
// named by its chain of parents from the scene root.
std::string WidgetPath(const GameObject& object);

// Whether a path ends with the tail at a name boundary: "SpinGiftDialog/okButton" is a
// tail of "Canvas/SpinGiftDialog/okButton", "Button" is not.
bool PathHasTail(const std::string& path, const std::string& tail);

} // namespace engine
