#pragma once

namespace brawler {

// The three looks of a weapon or skin entry in the shop: its icon, its state badge
// and the colour of all its texts.
enum class EntryLook { Locked, Current, Normal };

} // namespace brawler
