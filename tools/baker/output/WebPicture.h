// Pictures encoded as WebP for the browser build, whose download they are most of. Lossless keeps every
// pixel, the colour under transparent ones too (a sheet's frames are cut and filtered at their edges);
// lossy is for photo-like backgrounds the desktop stores as JPEG, at a quality no one tells apart.
// Failures throw std::runtime_error naming the picture.
#pragma once

#include "tools/baker/art/Art.h"

#include <string>

namespace baker {

enum class WebPictureKind { Exact, PhotoLike };

// The lossless encoder's effort, 0 to 9. The web build's bake takes the highest: its files come out about
// an eighth smaller than at 8, for seven times the time of 8 and twenty times that of 0. Every level keeps
// every pixel, so a bake made to check them (the tests') takes the lowest.
inline constexpr int SMALLEST_WEB_EFFORT = 9;
inline constexpr int QUICKEST_WEB_EFFORT = 0;

// Lossy for the pictures the desktop stores as JPEG and for the front end's painted background, opaque
// and full-screen like them; lossless for everything else. `name` is the path under the assets folder.
WebPictureKind webPictureKind(const std::string& name);

std::string encodeWebPicture(const art::Picture& picture, WebPictureKind kind, const std::string& name,
                             int losslessEffort = SMALLEST_WEB_EFFORT);

} // namespace baker
