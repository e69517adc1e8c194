/*
 * Turns a list of size texts into icon files, one after another. A size that has no file name, or
 * whose drawing or writing throws a std::runtime_error, adds a message and the loop goes on to the
 * next.
 */
#include "tools/baker/IconFiles.h"

#include "tools/baker/art/Icon.h"
#include "tools/baker/output/AssetFiles.h"

#include <charconv>
#include <stdexcept>

namespace baker {

namespace {

// The error text in bakeIcons spells this limit out, so change both together.
constexpr int LARGEST_ICON = 4096;
constexpr int SCALABLE_UNITS = 256;

// The size in pixels, or 0 when the text is not one.
int pixelsOf(const std::string& size) {
    int pixels = 0;
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), pixels);
    // The whole text must be the number: "48px" stops before its end and " 48" does not parse, so
    // both give 0. "048" passes as 48 pixels but keeps its zero in the file name.
    if (error != std::errc() || end != size.data() + size.size() || pixels < 1 || pixels > LARGEST_ICON) {
        return 0;
    }
    return pixels;
}

} // namespace

std::string iconFileName(const std::string& size) {
    if (size == "scalable") {
        return "icon.svg";
    }
    return pixelsOf(size) > 0 ? "icon-" + size + ".png" : std::string();
}

std::vector<std::string> bakeIcons(const std::filesystem::path& outputFolder,
                                   const std::vector<std::string>& sizes) {
    std::vector<std::string> errors;
    for (const std::string& size : sizes) {
        const std::string name = iconFileName(size);
        if (name.empty()) {
            errors.push_back("icon size \"" + size + "\" is neither pixels (1 to 4096) nor \"scalable\"");
            continue;
        }
        try {
            if (size == "scalable") {
                writeBytes(outputFolder / name, art::iconSvg(SCALABLE_UNITS));
            } else {
                // The name was not empty, so pixelsOf is at least 1 here.
                writePicture(outputFolder, name, art::iconPicture(pixelsOf(size)));
            }
        } catch (const std::runtime_error& error) {
            errors.push_back(error.what());
        }
    }
    return errors;
}

} // namespace baker
