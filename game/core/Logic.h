#pragma once

namespace brawler {

// Whether the endless mode is running; not persisted, kept across scene loads.
class Logic {
public:
    static inline bool IsEndLess = false;
};

} // namespace brawler
