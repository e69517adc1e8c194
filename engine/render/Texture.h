#pragma once
// A picture in memory, shared by every sprite and frame that shows a part of it. A renderer keeps its own
// copy of the pixels (a GPU texture, say) in the texture's handle, made on first draw; the handle records
// which renderer made it, so a texture drawn by a second renderer gets a fresh one.
//
// A texture read from a picture file knows its size from the file's header and decodes its pixels when
// they are first needed, or ahead on a worker thread (decodeAhead()); once a renderer has made its copy,
// the texture drops its own and would decode the file again if asked (DeferredImage).
//
// A texture awaited is one whose file is still on its way (FileUtils::expectAsset): it has the size the
// picture will have, so the scene is laid out as it will be, no pixels, and draws nothing until the file
// arrives and fills it in.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/DeferredImage.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <memory>
#include <span>

namespace eng {

class Texture : public Ref {
public:
    // What a renderer made of the texture for itself. It dies with the texture or when replaced.
    class Handle {
    public:
        virtual ~Handle() = default;
    };

    static Texture* create(Image image);
    static Texture* create(std::unique_ptr<DeferredImage> file);
    // Awaited, of that size.
    static Texture* create(PictureSize awaited);
    // Fails on an empty picture.
    bool init(Image image);
    bool init(std::unique_ptr<DeferredImage> file);
    bool init(PictureSize awaited);

    bool isAwaited() const { return _awaited; }
    // The awaited file has come; false, the texture still awaited, when its size is not the one
    // expected.
    bool arrive(std::unique_ptr<DeferredImage> file);

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    // One design unit per pixel.
    Size getContentSize() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    // The pixels, decoded first if they come from a file; empty when the file turned out broken or has
    // not come yet.
    const Image& getImage() const { return _file ? _file->pixels() : _image; }
    // The pixels written into `rgba`, width x height x 4 bytes, a file's decoded straight into it where its
    // loader can (DeferredImage::pixelsInto); false when there are none to give.
    bool copyPixelsInto(std::span<std::uint8_t> rgba) const;
    // Whether it is known to have no pixels: awaited, or its file turned out broken.
    bool isWithoutPixels() const { return _awaited || (_file ? _file->hasFailed() : _image.empty()); }
    // Starts decoding a picture file's pixels on a worker thread, for a renderer that will want them.
    void decodeAhead() {
        if (_file) {
            _file->decodeAhead();
        }
    }

    // Decodes one more slice of a picture file's pixels, for a build without worker threads; true once
    // there is nothing left to decode (the pixels are at hand, the file is broken, or a renderer already
    // holds its copy).
    bool decodeSlice() { return !_file || _handle || _file->decodeSlice(); }

    // The handle made by the renderer with that id, else null.
    Handle* getHandle(std::uint64_t rendererId) const {
        return _handleOwner == rendererId ? _handle.get() : nullptr;
    }
    // The renderer's copy is made: pixels read from a file are dropped.
    void setHandle(std::uint64_t rendererId, std::unique_ptr<Handle> handle);

    Texture();

protected:
    ~Texture() override;

private:
    int _width = 0;
    int _height = 0;
    Image _image;
    std::unique_ptr<DeferredImage> _file;
    bool _awaited = false;
    std::unique_ptr<Handle> _handle;
    std::uint64_t _handleOwner = 0; // renderer ids start at 1
};

} // namespace eng
