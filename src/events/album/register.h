#pragma once

namespace orvane {

/// The sticker album: its month, its home page and screens, and the opening of card packs for every other feature.
void RegisterAlbum();

}  // namespace orvane
