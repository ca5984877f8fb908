#pragma once

namespace brawler {

// Registers the "Gallery" scene: every figure of the game in a row on a street, each
// playing its animations in turn with the name of the one playing under it; the
// fighter goes through every weapon and skin. A place to look at the art.
void RegisterGalleryScene();

} // namespace brawler
