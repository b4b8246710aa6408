#pragma once

#include <QtGlobal>

namespace zelvo::engine {

// The side, in device pixels, of the scene graph's shared texture atlas for small pictures on a
// screen of `devicePixelRatio`: 1,024 logical pixels (never fewer than 1,024 device pixels).
int textureAtlasSide(qreal devicePixelRatio);

// Sizes the scene graph's shared texture atlas for a screen of `devicePixelRatio` (unless the
// environment sizes it already); call before a window's scene graph starts. Qt Quick sizes it by
// the window instead, 2048 × 1024 pixels for a 1280 × 800 window and 2048 × 2048 for a full HD
// one, and makes it whole, cleared, at the first small picture: 8 and 16 MiB of which the splash's
// pictures fill a sliver. This atlas still takes every picture under 512 logical pixels a side
// (posters, cards and shadows at their drawn size) at any pixel ratio, about fifteen posters to a
// texture.
void sizeTextureAtlas(qreal devicePixelRatio);

}  // namespace zelvo::engine
