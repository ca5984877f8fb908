#pragma once

namespace brawler {

// Creates one instance of every template of the "Managers" folder once, when the
// application has loaded its first scene.
class RunTimeLoader {
public:
    static void LoadManagers();
    static bool Loaded() { return loaded_; }
    static void ResetForTests() { loaded_ = false; }

private:
    static inline bool loaded_ = false;
};

} // namespace brawler
