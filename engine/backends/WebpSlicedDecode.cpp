#include "engine/backends/WebpSlicedDecode.h"

#include <algorithm>
#include <cstdint>
#include <webp/decode.h>

namespace eng {

namespace {

// From a fraction of a millisecond to a few of decoding in a browser (lossy pictures pack the most pixels
// into a byte): small enough that a frame's spare time holds several, large enough that the largest
// picture takes a few frames.
constexpr std::size_t SLICE_BYTES = 4 * 1024;

class WebpSlices : public SlicedDecode {
public:
    WebpSlices(std::string_view bytes, int width, int height) : _bytes(bytes) {
        _picture.width = width;
        _picture.height = height;
        _picture.rgba.resize(static_cast<std::size_t>(width) * height * 4);
        WebPInitDecBuffer(&_output);
        _output.colorspace = MODE_RGBA;
        _output.is_external_memory = 1;
        _output.u.RGBA.rgba = _picture.rgba.data();
        _output.u.RGBA.stride = width * 4;
        _output.u.RGBA.size = _picture.rgba.size();
        _decoder = WebPINewDecoder(&_output);
    }
    ~WebpSlices() override {
        if (_decoder) {
            WebPIDelete(_decoder);
        }
    }
    WebpSlices(const WebpSlices&) = delete;
    WebpSlices& operator=(const WebpSlices&) = delete;

    bool decodeMore() override {
        if (!_decoder || _whole || _broken) {
            return true;
        }
        const std::size_t slice = std::min(SLICE_BYTES, _bytes.size() - _fed);
        const VP8StatusCode status =
            WebPIAppend(_decoder, reinterpret_cast<const std::uint8_t*>(_bytes.data()) + _fed, slice);
        _fed += slice;
        _whole = status == VP8_STATUS_OK;
        // Suspended with every byte given: the file stops before its picture does.
        _broken = !_whole && (status != VP8_STATUS_SUSPENDED || _fed == _bytes.size());
        return _whole || _broken;
    }

    std::optional<Image> takePicture() override {
        if (!_whole) {
            return std::nullopt;
        }
        _whole = false;
        return std::move(_picture);
    }

private:
    std::string_view _bytes;
    std::size_t _fed = 0;
    Image _picture;
    WebPDecBuffer _output;
    WebPIDecoder* _decoder = nullptr;
    bool _whole = false;
    bool _broken = false;
};

} // namespace

std::unique_ptr<SlicedDecode> decodeWebpInSlices(std::string_view bytes) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &features) !=
            VP8_STATUS_OK ||
        features.width <= 0 || features.height <= 0 || features.has_animation) {
        return nullptr;
    }
    return std::make_unique<WebpSlices>(bytes, features.width, features.height);
}

} // namespace eng
