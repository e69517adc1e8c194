/*
 * Turns a picture file's bytes into pixels by one of three routes: a worker job, a sliced decode
 * or a plain decode on the caller's thread. Each ends in settle(), which sets _ready or _failed,
 * and pixels() completes a route already begun instead of starting another. pixelsInto() can
 * bypass all three and leave both flags unset.
 */
#include "engine/render/DeferredImage.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace eng {

DeferredImage::DeferredImage(std::string name, std::string bytes, PictureSize size,
                             std::shared_ptr<const ImageLoader> loader, bool cutShort)
    : _name(std::move(name)), _bytes(std::make_shared<const std::string>(std::move(bytes))),
      _loader(std::move(loader)), _size(size), _cutShort(cutShort) {}

void DeferredImage::decodeAhead() {
    if (_ready || _failed || _decoding || _slices) {
        return;
    }
    _decoding = std::make_shared<Decoding>(Decoding{_bytes, _loader, std::nullopt});
    // The job captures the shared Decoding, not this object, so the bytes, loader and result
    // outlive a DeferredImage destroyed while the job waits or runs.
    _job = std::make_shared<WorkerPool::Job>(
        [decoding = _decoding] { decoding->result = decoding->loader->decode(*decoding->bytes); });
    WorkerPool::shared().submit(_job);
}

bool DeferredImage::decodeSlice() {
    if (_ready || _failed) {
        return true;
    }
    if (_decoding) {
        pixels(); // already on a worker, or queued for one: this call finishes it
        return true;
    }
    if (!_slices) {
        _slices = _loader->decodeInSlices(*_bytes);
        if (!_slices) {
            pixels();
            return true;
        }
    }
    if (!_slices->decodeMore()) {
        return false;
    }
    settle(_slices->takePicture());
    _slices.reset();
    return true;
}

const Image& DeferredImage::pixels() {
    if (_ready || _failed) {
        return _pixels;
    }
    if (_slices) {
        while (!_slices->decodeMore()) {
        }
        settle(_slices->takePicture());
        _slices.reset();
    } else if (_decoding) {
        // The job writes the result, so it may be read only after finish().
        _job->finish();
        settle(std::move(_decoding->result));
        _job.reset();
        _decoding.reset();
    } else {
        settle(_loader->decode(*_bytes));
    }
    return _pixels;
}

void DeferredImage::settle(std::optional<Image> decoded) {
    if (!decoded || decoded->width != _size.width || decoded->height != _size.height) {
        if (!_cutShort) {
            logWarning("TextureCache: cannot decode picture '%s'", _name.c_str());
        }
        // Final: drop() leaves _failed set, so a broken file is not decoded or logged again.
        _failed = true;
        return;
    }
    _pixels = std::move(*decoded);
    _ready = true;
}

bool DeferredImage::pixelsInto(std::span<std::uint8_t> rgba) {
    if (!_ready && !_failed && !_decoding && _loader->decodeInto(*_bytes, rgba)) {
        return true;
    }
    // Not such a picture, or a broken one: the plain decode says which, once.
    const Image& image = pixels();
    // The sizes must match exactly: a 4 x 2 picture needs 32 bytes, or nothing is copied.
    if (image.empty() || image.rgba.size() != rgba.size()) {
        return false;
    }
    std::copy(image.rgba.begin(), image.rgba.end(), rgba.begin());
    return true;
}

void DeferredImage::drop() {
    if (_ready) {
        _pixels = Image();
        _ready = false;
    }
}

} // namespace eng
