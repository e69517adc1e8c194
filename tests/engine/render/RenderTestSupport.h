#pragma once
// Shared set-up of the picture tests: a temporary assets folder to write fixture pictures and sheets into,
// the SDL_image loader installed, log lines captured, and the caches emptied after each case, on top of
// the engine fixture's fresh director.

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace eng::test {

// A picture whose every pixel is given by `pixel(x, y)` (y from the top).
Image makeImage(int width, int height, const std::function<Color4B(int x, int y)>& pixel);
Image solidImage(int width, int height, Color4B color);

class RenderTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file under the assets folder (sub-folders are made).
    void writeAsset(const std::string& name, const std::string& contents) const;
    void writePng(const std::string& name, const Image& image) const;
    std::filesystem::path assetsFolder() const { return _folder.path(); }

    // Log lines since the case began (or since the last clearLog()).
    std::vector<std::string> logLines() const { return _log.all(); }
    void clearLog() { _log.clear(); }

private:
    testsupport::TemporaryFolder _folder;
    testsupport::LogCapture _log;
};

} // namespace eng::test
