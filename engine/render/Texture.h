#pragma once
// A picture in memory, shared by every sprite and frame that shows a part of it. A renderer keeps its own
// copy of the pixels (a GPU texture, say) in the texture's handle, made on first draw; the handle records
// which renderer made it, so a texture drawn by a second renderer gets a fresh one.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <memory>

namespace eng {

class Texture : public Ref {
public:
    // What a renderer made of the texture for itself. It dies with the texture or when replaced.
    class Handle {
    public:
        virtual ~Handle() = default;
    };

    static Texture* create(Image image);
    // Fails on an empty picture.
    bool init(Image image);

    int getPixelsWide() const { return _image.width; }
    int getPixelsHigh() const { return _image.height; }
    // One design unit per pixel.
    Size getContentSize() const {
        return {static_cast<float>(_image.width), static_cast<float>(_image.height)};
    }
    const Image& getImage() const { return _image; }

    // The handle made by the renderer with that id, else null.
    Handle* getHandle(std::uint64_t rendererId) const {
        return _handleOwner == rendererId ? _handle.get() : nullptr;
    }
    void setHandle(std::uint64_t rendererId, std::unique_ptr<Handle> handle);

    Texture();

protected:
    ~Texture() override;

private:
    Image _image;
    std::unique_ptr<Handle> _handle;
    std::uint64_t _handleOwner = 0; // renderer ids start at 1
};

} // namespace eng
