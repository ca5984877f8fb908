#pragma once
#include <string>

namespace engine {

class GameObject;

// The path of an interface object: the names of the objects from its canvas (the
// outermost object carrying a Canvas) down to it, joined by "/", as in
// "Canvas/BuyYesNoDialog/buyButton". An object under no canvas gives the names from
// its root down.
std::string WidgetPath(const GameObject& object);

} // namespace engine
