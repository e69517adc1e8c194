// Pictures encoded as WebP for the browser build, whose download they are most of. Lossless keeps every
// pixel, the colour under transparent ones too (a sheet's frames are cut and filtered at their edges);
// lossy is for photo-like backgrounds the desktop stores as JPEG, at a quality no one tells apart.
// Failures throw std::runtime_error naming the picture.
#pragma once

#include "tools/baker/art/Art.h"

#include <string>

namespace baker {

enum class WebPictureKind { Exact, PhotoLike };

// Lossy for the pictures the desktop stores as JPEG and for the front end's painted background, opaque
// and full-screen like them; lossless for everything else. `name` is the path under the assets folder.
WebPictureKind webPictureKind(const std::string& name);

std::string encodeWebPicture(const art::Picture& picture, WebPictureKind kind, const std::string& name);

} // namespace baker
