#pragma once
// The pixels of a picture file, decoded when first asked for or, after decodeAhead(), meanwhile on a
// worker thread (engine/core/WorkerPool.h), or a slice at a time by decodeSlice() where there are no
// worker threads. The file's bytes stay with it, a fraction of the pixels' size, so the pixels can be
// dropped once a renderer holds its own copy and decoded again should anyone ask for them later. Used on
// the main thread only; the decode job owns what it reads and writes.

#include "engine/core/WorkerPool.h"
#include "engine/render/Image.h"
#include "engine/render/ImageLoader.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace eng {

class DeferredImage {
public:
    // `size` is what the file's header says; the decoded picture must have it. A file known to be cut short
    // has been told as it loaded: its failed decode adds no line.
    DeferredImage(std::string name, std::string bytes, PictureSize size,
                  std::shared_ptr<const ImageLoader> loader, bool cutShort = false);
    DeferredImage(const DeferredImage&) = delete;
    DeferredImage& operator=(const DeferredImage&) = delete;

    PictureSize size() const { return _size; }
    // Starts decoding on a worker thread, unless the pixels are at hand or on their way.
    void decodeAhead();
    // Decodes the next slice of the pixels; true once they are at hand or known broken. A file the loader
    // cannot slice is decoded whole by the first call.
    bool decodeSlice();
    // The pixels, waiting for or running their decode; an empty picture, with one log line naming the
    // file (unless it was told cut short), when they cannot be decoded.
    const Image& pixels();
    // The pixels written into `rgba`, exactly width x height x 4 bytes: decoded straight into it where the
    // loader can and they are not at hand already, so they are never held here; else copied from
    // pixels(). False, as pixels() would be empty, when they cannot be decoded.
    bool pixelsInto(std::span<std::uint8_t> rgba);
    // Whether the file turned out broken: it has no pixels to give, and has said so.
    bool hasFailed() const { return _failed; }
    // Frees the pixels; they are decoded again when next asked for.
    void drop();

private:
    // Takes the decoded pixels, or tells why there are none.
    void settle(std::optional<Image> decoded);

    struct Decoding {
        std::shared_ptr<const std::string> bytes;
        std::shared_ptr<const ImageLoader> loader;
        std::optional<Image> result;
    };

    std::string _name;
    std::shared_ptr<const std::string> _bytes;
    std::shared_ptr<const ImageLoader> _loader;
    PictureSize _size;
    std::shared_ptr<Decoding> _decoding; // the decode on its way, if any
    std::shared_ptr<WorkerPool::Job> _job;
    std::unique_ptr<SlicedDecode> _slices; // reads _bytes, so it is declared after them and dies first
    Image _pixels;
    bool _ready = false;
    bool _failed = false;
    bool _cutShort = false;
};

} // namespace eng
