// The one table of everything the baker writes: every name the game looks up, what kind of asset it is,
// and who makes it. The game finds frames by name in the atlases it has loaded, and files by path under
// the assets folder; this table is where the two meet, and the tests check the baked tree against it.
#pragma once

#include <string>
#include <vector>

namespace baker {

enum class AssetKind {
    Frame,           // a frame of an atlas (sheet picture plus property list)
    Picture,         // a picture file: PNG, JPEG, or PNG bytes under a ".dravk" name
    FrameAndPicture, // looked up both ways by the game, so baked as both
    Layout,          // a UI description file
    Sound,           // Ogg Vorbis for ".ogg" names, MP3 for ".mp3" names
};

enum class Producer {
    Nobody,    // a picture neither drawing module knows: the bake fails on it
    Art,       // tools/baker/art: shapes (characters, monsters, scenery, icons)
    UiDrawing, // the baker's own drawing: words, digits, buttons, panels
    LayoutWriter,
    SoundSynth,
};

// When the browser's page needs a file: before its first frame (the cover and a first run), or later,
// while the player is on the cover or in the first stage (the music loops, the intro, the help pages, the
// second scenery and the bosses). Property lists and layouts are small and always come first.
enum class LoadStage { FirstFrame, Later };

struct AtlasSheet {
    std::string plist;   // path of the property list, e.g. "plist/qzn_0.plist"
    std::string picture; // path of its sheet picture, e.g. "plist/qzn_0.png"
    LoadStage pictureStage = LoadStage::FirstFrame;
};

struct ManifestEntry {
    std::string name; // frame name, or path under the assets folder
    AssetKind kind = AssetKind::Picture;
    std::string sheet; // plist of the atlas holding the frame; empty unless a frame
    Producer producer = Producer::Nobody;
    LoadStage stage = LoadStage::FirstFrame; // of a file; a frame comes with its sheet
};

const std::vector<AtlasSheet>& atlasSheets();

// Every entry, in the order the contact sheet shows them, with each picture's producer chosen: the art
// module for every name it draws, the baker's own drawing for the rest, nobody for names neither knows.
std::vector<ManifestEntry> assetManifest();

bool isPictureKind(AssetKind kind);
bool isFrameKind(AssetKind kind);
bool isFileKind(AssetKind kind);
const char* producerName(Producer producer);

} // namespace baker
