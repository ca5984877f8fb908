#pragma once
#include <functional>
#include <string>

namespace brawler {

// A dialog button described as data: its caption and what a click does.
class DialogBaseButton {
public:
    DialogBaseButton(std::string Name, std::function<void()> callBack)
        : Name(std::move(Name)), callBack(std::move(callBack)) {}

    std::string Name;
    std::function<void()> callBack;
};

} // namespace brawler
