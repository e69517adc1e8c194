/*
 * Turns the XML text of a sheet into an AtlasLayout, or into an error message. parse checks the
 * outer dictionaries, picks the key names for the sheet's format and passes each frame's
 * dictionary to readFrame, which reads its values through dictValue and readNumbers. The first bad
 * frame ends the parse, so a caller gets a complete layout or none.
 */
#include "engine/render/AtlasPlist.h"

#include "engine/core/FloatFromChars.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>

namespace eng {

namespace {

// The two formats differ only in these key names, so one readFrame serves both.
struct FormatKeys {
    const char* rect;
    const char* rotated;
    const char* offset;
    const char* originalSize;
};

constexpr FormatKeys FORMAT_2_KEYS{"frame", "rotated", "offset", "sourceSize"};
constexpr FormatKeys FORMAT_3_KEYS{"textureRect", "textureRotated", "spriteOffset", "spriteSourceSize"};

// The element after <key>name</key> in a <dict>; empty when the key is absent.
pugi::xml_node dictValue(pugi::xml_node dict, const char* name) {
    // With duplicate keys the first one wins. An absent key yields a null node, whose name and
    // text pugixml gives as empty strings, so callers can compare them without a check.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        if (std::strcmp(key.text().get(), name) == 0) {
            return key.next_sibling();
        }
    }
    return {};
}

// The numbers of a brace list such as "{{1,2},{3,4}}", exactly `count` of them, each finite.
bool readNumbers(const char* text, float* out, int count) {
    int found = 0;
    const char* end = text + std::strlen(text);
    for (const char* p = text; p < end;) {
        // Braces, commas and spaces all count as mere separators: nesting is not checked, and "1 2
        // 3 4" reads the same as "{{1,2},{3,4}}".
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
            continue;
        }
        // Tested before the write, so `out` needs room for just `count` floats: with a count of 2,
        // "{1,2,3}" fails at the 3 and out[2] is never touched.
        if (found == count) {
            return false;
        }
        auto [next, status] = floatFromChars(p, end, out[found]);
        if (status != std::errc() || !std::isfinite(out[found])) {
            return false;
        }
        ++found;
        p = next;
    }
    return found == count;
}

// Reads an optional value: absent keeps the default, present but malformed is an error.
bool readVec2(pugi::xml_node dict, const char* key, Vec2& out) {
    pugi::xml_node value = dictValue(dict, key);
    float n[2];
    if (!value) {
        return true;
    }
    // The numbers go to a local array first, so `out` keeps its old value when the text is
    // malformed.
    if (!readNumbers(value.text().get(), n, 2)) {
        return false;
    }
    out = {n[0], n[1]};
    return true;
}

bool readFrame(pugi::xml_node dict, const FormatKeys& keys, AtlasFrameLayout& frame, std::string& error) {
    // A key with nothing after it ends here as well, since a null node's name is empty.
    if (std::strcmp(dict.name(), "dict") != 0) {
        error = "frame '" + frame.name + "' is not a dictionary";
        return false;
    }
    float r[4];
    pugi::xml_node rect = dictValue(dict, keys.rect);
    if (!rect || !readNumbers(rect.text().get(), r, 4)) {
        error = "frame '" + frame.name + "' has no readable '" + keys.rect + "'";
        return false;
    }
    if (r[0] < 0 || r[1] < 0 || r[2] < 0 || r[3] < 0) {
        error = "frame '" + frame.name + "' has a negative '" + keys.rect + "'";
        return false;
    }
    frame.rect = {r[0], r[1], r[2], r[3]};
    // The value is the element's own name, <true/> or <false/>; an absent key counts as not
    // rotated.
    frame.rotated = std::strcmp(dictValue(dict, keys.rotated).name(), "true") == 0;
    // The default for a frame without an original size: a rectangle of {{2,2},{30,40}} then gives
    // 30 by 40, as if nothing had been trimmed.
    Vec2 size{frame.rect.size.width, frame.rect.size.height};
    if (!readVec2(dict, keys.offset, frame.offset)) {
        error = "frame '" + frame.name + "' has an unreadable '" + keys.offset + "'";
        return false;
    }
    if (!readVec2(dict, keys.originalSize, size) || size.x < 0 || size.y < 0) {
        error = "frame '" + frame.name + "' has an unreadable or negative '" + keys.originalSize + "'";
        return false;
    }
    frame.originalSize = {size.x, size.y};
    return true;
}

} // namespace

std::optional<AtlasLayout> AtlasPlist::parse(std::string_view xml, std::string& error) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description();
        return std::nullopt;
    }
    pugi::xml_node root = document.child("plist").child("dict");
    pugi::xml_node frames = dictValue(root, "frames");
    pugi::xml_node metadata = dictValue(root, "metadata");
    // This also catches a missing plist or root dictionary, because lookups on null nodes just
    // give null nodes.
    if (std::strcmp(frames.name(), "dict") != 0 || std::strcmp(metadata.name(), "dict") != 0) {
        error = "no 'frames' or 'metadata' dictionary";
        return std::nullopt;
    }
    // A missing or non-numeric format becomes -1 or 0, and both are refused below.
    const int format = dictValue(metadata, "format").text().as_int(-1);
    if (format != 2 && format != 3) {
        error = "unsupported 'format' " + std::to_string(format) + " (2 and 3 are read)";
        return std::nullopt;
    }
    const FormatKeys& keys = format == 2 ? FORMAT_2_KEYS : FORMAT_3_KEYS;

    AtlasLayout layout;
    layout.textureFileName = dictValue(metadata, "textureFileName").text().get();
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        AtlasFrameLayout frame;
        // Set before readFrame runs, whose error messages quote the name.
        frame.name = key.text().get();
        if (!readFrame(key.next_sibling(), keys, frame, error)) {
            return std::nullopt;
        }
        layout.frames.push_back(std::move(frame));
    }
    return layout;
}

} // namespace eng
