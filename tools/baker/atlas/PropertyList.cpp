/*
 * Writes a packed atlas as an XML property list: a dictionary of frames keyed by name, then one of
 * metadata about the sheet. The text is built front to back in a single stream with the nesting
 * written by hand, so an element opened in one piece of text has to be closed in a later one.
 */
#include "tools/baker/atlas/PropertyList.h"

#include <sstream>

namespace baker {

namespace {

// Looks at each character once, so the ampersand of an added entity is not escaped again. Quotes
// pass unchanged, which is fine between tags but would not be inside an attribute.
std::string escaped(const std::string& text) {
    std::string result;
    for (char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        default:
            result += c;
        }
    }
    return result;
}

std::string pair(int a, int b) { return "{" + std::to_string(a) + "," + std::to_string(b) + "}"; }

// Only the value is escaped; the key goes out as it stands and must be plain text.
void keyString(std::ostringstream& out, const char* indent, const char* key, const std::string& value) {
    out << indent << "<key>" << key << "</key>\n" << indent << "<string>" << escaped(value) << "</string>\n";
}

} // namespace

std::string atlasPropertyList(const PackedAtlas& atlas, const std::string& textureFileName) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n"
           "    <dict>\n"
           "        <key>frames</key>\n"
           "        <dict>\n";
    const char* field = "                ";
    // Names become dictionary keys, so they should be unique within the atlas.
    for (const PlacedFrame& frame : atlas.frames) {
        const std::string size = pair(frame.width, frame.height);
        out << "            <key>" << escaped(frame.name) << "</key>\n"
            << "            <dict>\n"
            << field << "<key>aliases</key>\n"
            << field << "<array/>\n";
        // Frames are not trimmed: the offset is zero and the source size is the frame's own.
        keyString(out, field, "spriteOffset", "{0,0}");
        keyString(out, field, "spriteSize", size);
        keyString(out, field, "spriteSourceSize", size);
        // A frame 60 by 40 at (2, 2) gives {{2,2},{60,40}}; the padding around it is not counted.
        keyString(out, field, "textureRect", "{" + pair(frame.x, frame.y) + "," + size + "}");
        out << field << "<key>textureRotated</key>\n"
            << field << "<false/>\n"
            << "            </dict>\n";
    }
    const char* meta = "            ";
    out << "        </dict>\n"
           "        <key>metadata</key>\n"
           "        <dict>\n"
        << meta << "<key>format</key>\n"
        << meta << "<integer>3</integer>\n";
    keyString(out, meta, "pixelFormat", "RGBA8888");
    out << meta << "<key>premultiplyAlpha</key>\n" << meta << "<false/>\n";
    // Both texture entries carry the one name the caller passed.
    keyString(out, meta, "realTextureFileName", textureFileName);
    keyString(out, meta, "size", pair(atlas.sheet.width, atlas.sheet.height));
    keyString(out, meta, "textureFileName", textureFileName);
    out << "        </dict>\n"
           "    </dict>\n"
           "</plist>\n";
    return out.str();
}

} // namespace baker
