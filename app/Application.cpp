#include "app/Application.h"

#include <iostream>

namespace brawler {

int RunApplication(int, char**) {
    std::cerr << "brawler: starting\n";
    return 0;
}

} // namespace brawler
