// Every entry of the manifest is in the baked tree and decodes the way the game will decode it.
#include "tests/tools/baker/BakedAssets.h"
#include "tests/tools/baker/BakedFrames.h"
#include "tests/tools/baker/sounds/DecodedSounds.h"
#include "tools/baker/sounds/Tunes.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using baked::dictValue;
using baked::parseRect;
using baked::Rect;
using baker::AssetKind;
using baker::ManifestEntry;

// Reads "{a,b}" number pairs from a property list. sscanf must report two numbers read; otherwise
// the test fails without stopping, quotes the text, and a number that was not read stays 0, so
// "{12" comes back as {12, 0}.
std::pair<int, int> parsePair(const char* text) {
    int a = 0;
    int b = 0;
    EXPECT_EQ(std::sscanf(text, "{%d,%d}", &a, &b), 2) << text;
    return {a, b};
}

TEST(BakedTreeTest, EveryPictureFileDecodes) {
    for (const ManifestEntry& entry : baked::manifest()) {
        if (baker::isPictureKind(entry.kind) && baker::isFileKind(entry.kind)) {
            SCOPED_TRACE(entry.name);
            const baked::Surface picture = baked::loadPicture(baked::assetsFolder() / entry.name);
            // ASSERT rather than EXPECT: the two lines below read through the pointer, so a
            // picture that did not decode has to end the test here.
            ASSERT_NE(picture, nullptr);
            EXPECT_GT(picture->w, 0);
            EXPECT_GT(picture->h, 0);
        }
    }
}

TEST(BakedTreeTest, EveryAtlasListsExactlyItsFramesInsideItsSheet) {
    std::map<std::string, std::set<std::string>> expected;
    // Groups the frame names by the property list that should hold them; the same plist name is
    // the key looked up at the end of each sheet's round.
    for (const ManifestEntry& entry : baked::manifest()) {
        if (baker::isFrameKind(entry.kind)) {
            expected[entry.sheet].insert(entry.name);
        }
    }
    for (const baker::AtlasSheet& sheet : baker::atlasSheets()) {
        SCOPED_TRACE(sheet.plist);
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file((baked::assetsFolder() / sheet.plist).c_str()));
        const pugi::xml_node root = document.child("plist").child("dict");
        const pugi::xml_node metadata = dictValue(root, "metadata");
        EXPECT_EQ(dictValue(metadata, "format").text().as_int(), 3);
        // The picture's name is taken relative to the property list's own folder: "a.png" named in
        // "plist/a.plist" becomes "plist/a.png". generic_string() writes forward slashes on every
        // platform, so the comparison does not depend on the path separator.
        const std::filesystem::path texture = std::filesystem::path(sheet.plist).parent_path() /
                                              dictValue(metadata, "textureFileName").text().get();
        EXPECT_EQ(texture.generic_string(), sheet.picture);
        const baked::Surface picture = baked::loadPicture(baked::assetsFolder() / sheet.picture);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(parsePair(dictValue(metadata, "size").text().get()),
                  std::make_pair(picture->w, picture->h));

        std::set<std::string> listed;
        const pugi::xml_node frames = dictValue(root, "frames");
        // In a property list a dictionary is a flat run of siblings, key, value, key, value. The
        // loop steps from key to key, and the first dict after a key is that frame's description.
        for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
            const std::string name = key.text().get();
            SCOPED_TRACE(name);
            listed.insert(name);
            const pugi::xml_node frame = key.next_sibling("dict");
            const Rect rect = parseRect(dictValue(frame, "textureRect").text().get());
            EXPECT_GE(rect.x, 0);
            EXPECT_GE(rect.y, 0);
            EXPECT_GT(rect.width, 0);
            EXPECT_GT(rect.height, 0);
            // The right and bottom edges are exclusive: a frame at x = 100 that is 28 wide just
            // fits a sheet 128 wide.
            EXPECT_LE(rect.x + rect.width, picture->w);
            EXPECT_LE(rect.y + rect.height, picture->h);
            // The frame's full size has to equal its rectangle in the sheet, so nothing was
            // trimmed off around it.
            EXPECT_EQ(parsePair(dictValue(frame, "spriteSize").text().get()),
                      std::make_pair(rect.width, rect.height));
            // A property-list boolean is an empty element, <false/>, so its value is the node's
            // name and not its text.
            EXPECT_STREQ(dictValue(frame, "textureRotated").name(), "false");
        }
        // Comparing whole sets catches both a frame missing from the sheet and one the manifest
        // does not put there. A sheet without manifest frames gets an empty set from operator[],
        // so it must list none.
        EXPECT_EQ(listed, expected[sheet.plist]);
    }
}

// Effects are short; the music loops last several seconds (how they come round: sounds/BakedSoundTest).
TEST(BakedTreeTest, EverySoundDecodesAndHasItsLength) {
    // The names of the music loops, which choose between the two length rules below; a sound that
    // is not among them counts as an effect.
    std::set<std::string> loops;
    for (const baker::sound::Tune& tune : baker::sound::tunes()) {
        loops.insert(tune.name);
    }
    const baked::DecodedSounds decoder;
    for (const ManifestEntry& entry : baked::manifest()) {
        if (entry.kind != AssetKind::Sound) {
            continue;
        }
        SCOPED_TRACE(entry.name);
        const std::filesystem::path path = baked::assetsFolder() / entry.name;
        const std::string bytes = baked::readFile(path);
        // Guards the reads of the first four bytes below.
        ASSERT_GT(bytes.size(), 4u);
        if (entry.name.ends_with(".ogg")) {
            EXPECT_EQ(bytes.substr(0, 4), "OggS");
        } else {
            // No ID3 tag: the file starts with an MPEG audio frame's sync bits.
            EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
            // The mask keeps the top three bits, which with the 0xFF before them make eleven set
            // bits in a row: 0xFB & 0xE0 is 0xE0. The casts matter where char is signed, since
            // 0xFF would otherwise compare as -1.
            EXPECT_EQ(static_cast<unsigned char>(bytes[1]) & 0xE0, 0xE0);
        }
        if (!decoder.canDecode()) {
            continue; // the header checks above are all this machine can do
        }
        const std::optional<std::vector<float>> samples = decoder.decode(path);
        ASSERT_TRUE(samples);
        const double seconds = static_cast<double>(samples->size()) / baked::DecodedSounds::SAMPLE_RATE;
        if (loops.count(entry.name)) {
            EXPECT_GE(seconds, 8.0);
        } else {
            EXPECT_GT(seconds, 0.05);
            EXPECT_LT(seconds, 1.0);
        }
    }
}

} // namespace
