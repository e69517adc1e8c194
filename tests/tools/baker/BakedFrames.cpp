/*
 * Cuts a single named frame out of its baked sheet so a test can look at its pixels. The manifest
 * leads to the sheet's plist, which gives both the picture file and the frame's rectangle. A
 * failed lookup or load is reported as a test failure and yields null.
 */
#include "tests/tools/baker/BakedFrames.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace baked {

// A plist dict holds keys and values as alternating siblings, so the value is the node after its
// key. A missing name gives an empty node, which can be searched again, so calls nest without
// checks.
pugi::xml_node dictValue(pugi::xml_node dict, const char* name) {
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        if (std::string(key.text().get()) == name) {
            return key.next_sibling();
        }
    }
    return {};
}

Rect parseRect(const char* text) {
    Rect rect;
    EXPECT_EQ(std::sscanf(text, "{{%d,%d},{%d,%d}}", &rect.x, &rect.y, &rect.width, &rect.height), 4) << text;
    return rect;
}

Surface loadFrame(const std::string& name) {
    const auto& entries = manifest();
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const baker::ManifestEntry& e) {
        return e.name == name && baker::isFrameKind(e.kind);
    });
    if (entry == entries.end()) {
        ADD_FAILURE() << "no atlas frame " << name << " in the manifest";
        return nullptr;
    }
    pugi::xml_document document;
    if (!document.load_file((assetsFolder() / entry->sheet).c_str())) {
        ADD_FAILURE() << "cannot read " << entry->sheet;
        return nullptr;
    }
    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node frame = dictValue(dictValue(root, "frames"), name.c_str());
    const std::string sheetPicture = dictValue(dictValue(root, "metadata"), "textureFileName").text().get();
    // The picture's name is taken relative to the plist's folder: a/b.plist naming b.png loads
    // a/b.png.
    const Surface sheet =
        loadPicture(assetsFolder() / std::filesystem::path(entry->sheet).parent_path() / sheetPicture);
    if (!frame || !sheet) {
        ADD_FAILURE() << entry->sheet << " has no frame " << name;
        return nullptr;
    }
    const Rect rect = parseRect(dictValue(frame, "textureRect").text().get());
    Surface cut(SDL_CreateRGBSurfaceWithFormat(0, rect.width, rect.height, 32, SDL_PIXELFORMAT_RGBA32));
    const SDL_Rect source{rect.x, rect.y, rect.width, rect.height};
    // Without this, SDL would blend by alpha into the blank surface, and see-through pixels would
    // lose their stored values.
    SDL_SetSurfaceBlendMode(sheet.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(sheet.get(), &source, cut.get(), nullptr);
    return cut;
}

} // namespace baked
