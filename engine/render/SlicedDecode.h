#pragma once
// A picture file decoded a part at a time, so a caller without worker threads (a browser build) can spread
// a large picture's decode over the spare time of several frames. Whoever made it keeps the file's bytes
// alive until it is done with it.

#include "engine/render/Image.h"

#include <optional>

namespace eng {

class SlicedDecode {
public:
    virtual ~SlicedDecode() = default;
    // Decodes one more part, a small fixed share of the file; true once nothing is left to do, whether the
    // picture is whole or turned out broken.
    virtual bool decodeMore() = 0;
    // The whole picture once decodeMore() has said it is done; nullopt when the file is broken.
    virtual std::optional<Image> takePicture() = 0;
};

} // namespace eng
