#pragma once

namespace brawler {

// Registers the templates of the "Managers" folder, created once at start-up:
// the sound service with its two sources and every clip.
void RegisterManagerTemplates();

} // namespace brawler
