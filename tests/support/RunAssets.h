#pragma once
// The few pictures and atlases a run needs, written into a folder: plain-coloured stand-ins with the names
// and the sizes the run depends on. Sizes matter: the ground is 800 wide (so its 790 stride shows), the far
// backgrounds are short so that the scenery change comes after a few seconds of running. The ground and the
// join picture have colours of their own, so a screenshot tells them apart.

#include "actors/RunGeometry.h"
#include "engine/backends/SdlImageLoader.h"
#include "tests/support/StandInPictures.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

struct RunAssetSizes {
    static constexpr int GROUND_WIDTH = 800;
    static constexpr int GROUND_HEIGHT = static_cast<int>(RunGeometry::GROUND_LINE);
    static constexpr int BACKGROUND_WIDTH = 1000;
    static constexpr int MIDDLE_BACKGROUND_WIDTH = 300;
    static constexpr int BACKGROUND1_WIDTH = 1100;
    static constexpr int HERO_WIDTH = 80;
    static constexpr int HERO_HEIGHT = 100;
    // Opaque, so a screenshot shows which of them is on top.
    static constexpr eng::Color4B GROUND_COLOUR{90, 60, 30, 255};
    static constexpr eng::Color4B MIDDLE_BACKGROUND_COLOUR{250, 250, 250, 255};
};

inline void writePictures(const std::filesystem::path& folder, const std::vector<StandInPicture>& pictures) {
    for (const StandInPicture& picture : pictures) {
        const std::filesystem::path path = folder / picture.name;
        std::filesystem::create_directories(path.parent_path());
        eng::savePng(solidPicture(picture.width, picture.height, picture.colour), path.string());
    }
}

// The recording audio backend only needs the files to exist.
inline void writeSounds(const std::filesystem::path& folder, const std::vector<std::string>& names) {
    std::filesystem::create_directories(folder / "music");
    for (const std::string& name : names) {
        std::ofstream(folder / "music" / name) << "sound";
    }
}

// A sheet whose frames lie side by side in rows of one picture, so that each frame has its own rectangle.
inline void writeSheet(const std::filesystem::path& folder, const std::string& plist,
                       const std::vector<StandInPicture>& frames) {
    constexpr int ROW_WIDTH = 1024;
    const std::string picture = std::filesystem::path(plist).replace_extension(".png").string();
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    int width = 1;
    std::string entries;
    for (const StandInPicture& frame : frames) {
        if (x + frame.width > ROW_WIDTH) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        const std::string size = "{" + std::to_string(frame.width) + "," + std::to_string(frame.height) + "}";
        entries += "<key>" + frame.name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) + "," +
                   std::to_string(y) + "}," + size +
                   "}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                   "<key>sourceSize</key><string>" +
                   size + "</string></dict>\n";
        x += frame.width;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, frame.height);
    }
    eng::savePng(solidPicture(width, y + rowHeight), (folder / picture).string());
    std::ofstream(folder / plist)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
           "<key>frames</key><dict>\n"
        << entries
        << "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>"
        << picture << "</string></dict>\n</dict></plist>\n";
}

inline void writeRunAssets(const std::filesystem::path& folder) {
    using S = RunAssetSizes;
    const std::vector<StandInPicture> pictures = {
        {"background.jpg", S::BACKGROUND_WIDTH, 540},
        {"background1.jpg", S::BACKGROUND1_WIDTH, 540},
        {"middlebackground.png", S::MIDDLE_BACKGROUND_WIDTH, 540, S::MIDDLE_BACKGROUND_COLOUR},
        {"dimian1.png", S::GROUND_WIDTH, S::GROUND_HEIGHT, S::GROUND_COLOUR},
        {"dimian2.png", S::GROUND_WIDTH, S::GROUND_HEIGHT, S::GROUND_COLOUR},
        {"gameIcon/01234567890_03.png", 154, 22},
        {"gameIcon/jiahao.png", 13, 14},
        {"gameIcon/score.png", 140, 22},
        {"gameIcon/progress_digit.png", 140, 22},
    };
    writePictures(folder, pictures);
    writePictures(folder, {{"lightCircle.png", 120, 120}});
    // The boss stages' pictures: the princess's sword and its trail, the final-kill banner, the eagle.
    writePictures(folder, {{"sword.png", 120, 40},
                           {"swordGas.png", 260, 70},
                           {"finalKill.png", 420, 160},
                           {"callBookEagle.png", 200, 170}});
    writeSounds(folder,
                {"sound_bggame.mp3", "jump.ogg", "land.ogg", "shell_on.ogg", "shell_off.ogg", "die.ogg",
                 "hit_enemy.ogg", "trans_fireman.ogg", "fire.ogg", "bombbang.ogg", "finalKIll.ogg"});

    std::vector<StandInPicture> hero;
    const int w = S::HERO_WIDTH;
    const int h = S::HERO_HEIGHT;
    appendFrames(hero, "supermanrun%02d.png", 1, 10, w, h);
    appendFrames(hero, "jumpone%d.png", 1, 4, w, h);
    appendFrames(hero, "jumptwo%d.png", 1, 6, w, h);
    appendFrames(hero, "supermandead%04d.png", 1, 9, w, h);
    appendFrames(hero, "superDeer%d.png", 1, 6, w, h);
    appendFrames(hero, "superBeetle%d.png", 1, 6, w, h);
    appendFrames(hero, "princessSuper%d.png", 1, 5, w, h);
    appendFrames(hero, "heroAngry%d.png", 1, 5, w, h);
    appendFrames(hero, "superLight%d.png", 1, 7, w, h);
    appendFrames(hero, "princessShow%02d.png", 1, 12, w, h);
    writeSheet(folder, "hero.plist", hero);

    std::vector<StandInPicture> sprite;
    appendFrames(sprite, "jumponeair%d.png", 1, 2, 60, 30);
    appendFrames(sprite, "jumptwoair%d.png", 1, 2, 60, 30);
    appendFrames(sprite, "bomb%d.png", 1, 9, 64, 64);
    appendFrames(sprite, "collectcoin%02d.png", 1, 11, 40, 40);
    sprite.push_back({"sheld.png", 100, 100});
    sprite.push_back({"smallstone.png", 50, 40});
    // The streak icons, the super-form banners and the light of the light-ball form.
    for (const char* icon : {"jiachong.png", "guangming.png", "smallFire.png", "guang.png"}) {
        sprite.push_back({icon, 32, 32});
    }
    for (const char* band : {"lanse.png", "lvse.png", "heise.png", "jinse.png"}) {
        sprite.push_back({band, 480, 120});
    }
    for (const char* portrait :
         {"jiachongSuper.png", "deerSuper.png", "fireballSuper.png", "guardSuper.png"}) {
        sprite.push_back({portrait, 200, 160});
    }
    sprite.push_back({"baidi.png", 300, 20});
    sprite.push_back({"princessLisghtCircle.png", 100, 100});
    writeSheet(folder, "sprite.plist", sprite);

    writeSheet(folder, "boss.plist", {{"flight01.png", 100, 100}});
}

} // namespace testsupport
