// Every baked file removed in turn, and every atlas given a picture too small for it: the game starts and
// plays a player's way through the screens for 600 frames (without the heroine's atlas the run refuses with
// a line that says so), through the same embedding calls as every embedder, in one process per shard.
// An abort, a sanitizer report or a hang fails the shard; a file the way reads must, when it is gone, be
// named by a log line. Then, without each file it opens, a walk over every screen (ScreenWalk.h) must
// find the way back to the cover from each, by taps alone and by keys alone. The sanitizer build sweeps
// every file; the plain build, whose faults those runs would show too, sweeps one shard as a sample.
//
// The surface is small, so that drawing every frame stays cheap; TAVOLINE_FULL_SWEEP=1 draws at the design
// size and also runs each file cut to half its length.

#include "app/EmbeddingOptions.h"
#include "testing/FieldView.h"
#include "desktop/InputScript.h"
#include "desktop/RunConditions.h"
#include "desktop/RunnerOptions.h"
#include "platform/Embedding.h"
#include "platform/RecordingHost.h"
#include "tests/desktop/ScreenWalk.h"
#include "tests/support/BakedLayout.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testsupport::TemporaryFolder;

constexpr int FRAMES = 600;
// Shard n removes files n, n + SHARDS, n + 2 SHARDS... of the sorted tree.
constexpr int SHARDS = 8;
#if defined(TAVOLINE_SANITIZED_BUILD)
constexpr int SWEPT_SHARDS = SHARDS;
#else
constexpr int SWEPT_SHARDS = 1;
#endif

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

bool fullSweep() {
    const char* full = std::getenv("TAVOLINE_FULL_SWEEP");
    return full && std::string(full) == "1";
}

// What one way through the game did.
struct Outcome {
    bool started = false;
    std::vector<std::string> logLines;
};

// The files under `root` the game opens while it plays, learnt from the file system's own notices.
class OpenedFiles {
public:
    explicit OpenedFiles(const fs::path& root) : _fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        watch(root, root);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_directory()) {
                watch(entry.path(), root);
            }
        }
    }
    ~OpenedFiles() { ::close(_fd); }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    std::set<std::string> collect() {
        std::set<std::string> opened;
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t length; (length = ::read(_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && !(event->mask & IN_ISDIR)) {
                    opened.insert((fs::path(_folders[event->wd]) / event->name).generic_string());
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
        return opened;
    }

private:
    void watch(const fs::path& folder, const fs::path& root) {
        const int wd = ::inotify_add_watch(_fd, folder.c_str(), IN_OPEN);
        const std::string relative = fs::relative(folder, root).generic_string();
        _folders[wd] = relative == "." ? "" : relative;
    }

    int _fd;
    std::map<int, std::string> _folders;
};

class AssetRemovalSweep : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        _assets = new TemporaryFolder(TemporaryFolder::inMemory());
        fs::copy(TAVOLINE_BAKED_ASSETS_DIR, _assets->path(), fs::copy_options::recursive);
        _journey = new std::vector<desktop::ScriptedEvent>(desktop::parseInputScript(journey(), "sweep"));
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_assets->path())) {
            if (entry.is_regular_file()) {
                _files.push_back(fs::relative(entry.path(), _assets->path()).generic_string());
            }
        }
        std::sort(_files.begin(), _files.end());
        OpenedFiles watcher(_assets->path());
        _intact = new Outcome(play());
        _opened = watcher.collect();
    }
    static void TearDownTestSuite() {
        delete _intact;
        delete _journey;
        delete _assets;
    }

    // A player's way through every screen there is: the cover, the shop (a shield, a call book and a
    // feather bought), the loading screen, a run (jumps, the pause dialog, the call book, a death revived
    // with the feather, a second death given up), the result dialog home to the cover, the rank list and
    // the help screen through the settings strip, the pad help, and the intro from the big start button,
    // left by the back key.
    static std::string journey() {
        const fs::path assets = TAVOLINE_BAKED_ASSETS_DIR;
        const std::optional<eng::Size> pause = testsupport::pictureSize(assets, "gameIcon/5_03.png");
        const eng::Vec2 pauseAt = pause ? eng::Vec2{960 - pause->width / 2 - 10, 540 - pause->height / 2 - 10}
                                        : eng::Vec2{930, 510};
        std::ostringstream script;
        const auto tap = [&script](int frame, std::optional<eng::Vec2> at) {
            if (at) {
                script << frame << " tap " << at->x << " " << at->y << "\n";
            }
        };
        const auto widget = [&assets](const char* layout, int tag) {
            return testsupport::widgetCentre(assets, layout, tag);
        };
        tap(10, widget("CoverUI.json", 202));
        tap(20, widget("shopLayer.json", 304));
        tap(25, widget("shopLayer.json", 308));
        tap(30, widget("shopLayer.json", 312));
        tap(40, widget("shopLayer.json", 315)); // the loading screen, then the run from frame 191
        script << "200 key jump\n215 key jump\n";
        tap(230, pauseAt);
        tap(260, widget("PauseUI.json", 901));
        script << "270 key callbook\n290 key die\n";
        tap(370, widget("reviveLayer.json", 921));
        script << "420 key die\n";
        tap(500, widget("reviveLayer.json", 922));
        tap(520, widget("OverUI.json", 203));
        for (const auto& [frame, screen] : {std::pair{525, 108}, std::pair{550, 103}}) {
            tap(frame, widget("bgLayer.json", 102)); // the settings strip
            tap(frame + 5, widget("bgLayer.json", screen));
            tap(frame + 20, widget("bgLayer.json", 101)); // back to the cover
        }
        script << "575 key help\n";
        tap(580, eng::Vec2{480, 270});
        tap(585, eng::Vec2{480, 220}); // the big start button, which the cover places itself
        script << "595 key back\n";
        return script.str();
    }

    // The way played on the copied assets as they are now, on a fresh settings folder.
    static Outcome play() {
        auto next = _journey->begin();
        return playWith(RendererChoice::OFFSCREEN, AudioChoice::MIXER, [&next](int frame) {
            for (; next != _journey->end() && next->frame == static_cast<std::uint64_t>(frame); ++next) {
                desktop::deliverScriptedEvent(*next);
            }
            tavoline_frame();
            return frame < FRAMES;
        });
    }

    // The walk over every screen on the copied assets as they are now, on a fresh settings folder. It
    // draws nothing and plays no sound (the way above does both): what leaves a screen is all it looks
    // at, and drawing would be most of its time.
    static Outcome walk(testsupport::ScreenWalk& walker) {
        FieldView view;
        return playWith(RendererChoice::NONE, AudioChoice::NONE, [&walker, &view](int frame) {
            for (const desktop::ScriptedEvent& event : walker.eventsBefore(frame, view)) {
                desktop::deliverScriptedEvent(event);
            }
            tavoline_frame();
            view = readFieldView();
            return !walker.isDone();
        });
    }

    // Starts the game, calls `playFrame` with frames 1, 2, ... while it answers true, and shuts it down.
    template <class PlayFrame>
    static Outcome playWith(RendererChoice renderer, AudioChoice audio, PlayFrame playFrame) {
        const int width = fullSweep() ? 960 : 96;
        const int height = fullSweep() ? 540 : 54;
        TemporaryFolder data(TemporaryFolder::inMemory());
        // The clock and the seed fixed as for any headless run, so that every way is the same way.
        desktop::RunnerOptions runner;
        runner.headless = true;
        runner.assetsDir = _assets->path();
        runner.dataDir = data.path();
        const desktop::RunConditions conditions(runner);
        platform::RecordingHost host;
        host.provideEveryGameMethod();
        EmbeddingOptions options;
        options.renderer = renderer;
        options.audio = audio;
        options.host = &host;
        options.start = StartScene::COVER;

        testsupport::LogCapture log;
        Outcome outcome;
        outcome.started = startEmbedding(options, conditions.assetsFolder().c_str(),
                                         conditions.dataFolder().c_str(), width, height) == 1;
        if (outcome.started) {
            for (int frame = 1; playFrame(frame); ++frame) {
            }
        }
        tavoline_shutdown();
        outcome.logLines = log.all();
        return outcome;
    }

    // Checks the way played without `file` as it is on disk now.
    static void expectPlayedWithout(const std::string& file) {
        const Outcome outcome = play();
        const bool heroinesAtlas = file == "hero.plist" || file == "hero.png";
        const auto names = [&outcome](const std::string& text) {
            return std::any_of(
                outcome.logLines.begin(), outcome.logLines.end(),
                [&text](const std::string& line) { return line.find(text) != std::string::npos; });
        };
        EXPECT_TRUE(outcome.started) << ::testing::PrintToString(outcome.logLines);
        if (heroinesAtlas) {
            EXPECT_TRUE(names("no run without her")) << ::testing::PrintToString(outcome.logLines);
        }
        if (_opened.contains(file)) {
            EXPECT_TRUE(names(file)) << "the way reads it, so its loss must be told: "
                                     << ::testing::PrintToString(outcome.logLines);
        }
    }

    static std::vector<std::string> filesOfShard(int shard) {
        std::vector<std::string> files;
        for (std::size_t i = static_cast<std::size_t>(shard); i < _files.size(); i += SHARDS) {
            files.push_back(_files[i]);
        }
        return files;
    }

    static fs::path pathOf(const std::string& file) { return fs::path(_assets->path()) / file; }

    static inline TemporaryFolder* _assets = nullptr;
    static inline std::vector<desktop::ScriptedEvent>* _journey = nullptr;
    static inline std::vector<std::string> _files;
    static inline Outcome* _intact = nullptr;
    static inline std::set<std::string> _opened;
};

TEST_P(AssetRemovalSweep, WithAnyOneFileGoneTheGameStartsOrRefusesAndPlaysOn) {
    ASSERT_TRUE(_intact->started) << ::testing::PrintToString(_intact->logLines);
    ASSERT_GT(_files.size(), 100u);
    ASSERT_TRUE(_opened.contains("hero.plist")) << "the file system's notices did not arrive";
    for (const std::string& file : filesOfShard(GetParam())) {
        SCOPED_TRACE("without " + file);
        const fs::path path = pathOf(file);
        const fs::path aside = path.string() + ".removed";
        fs::rename(path, aside);
        expectPlayedWithout(file);
        fs::rename(aside, path);
        if (fullSweep()) {
            SCOPED_TRACE("cut to half its length");
            const std::string whole = testsupport::readBytes(path);
            writeBytes(path, whole.substr(0, whole.size() / 2));
            EXPECT_TRUE(play().started);
            writeBytes(path, whole);
        }
    }
}

TEST_P(AssetRemovalSweep, AnAtlasPictureTooSmallForItsFramesIsTold) {
    // The smallest picture of the tree stands in for each sheet's picture in turn.
    std::vector<std::string> pictures;
    std::copy_if(_files.begin(), _files.end(), std::back_inserter(pictures),
                 [](const std::string& file) { return file.ends_with(".png"); });
    const auto smallest =
        std::min_element(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) {
            return fs::file_size(pathOf(a)) < fs::file_size(pathOf(b));
        });
    for (const std::string& sheet : filesOfShard(GetParam())) {
        if (!sheet.ends_with(".plist")) {
            continue;
        }
        SCOPED_TRACE(sheet);
        const std::string picture = fs::path(sheet).replace_extension(".png").generic_string();
        const std::string whole = testsupport::readBytes(pathOf(picture));
        fs::copy_file(pathOf(*smallest), pathOf(picture), fs::copy_options::overwrite_existing);
        const Outcome outcome = play();
        writeBytes(pathOf(picture), whole);
        EXPECT_TRUE(outcome.started);
        // Each session that loads the sheet says so once.
        if (_opened.contains(sheet)) {
            EXPECT_TRUE(std::any_of(outcome.logLines.begin(), outcome.logLines.end(),
                                    [&sheet](const std::string& line) {
                                        return line.find("sheet '" + sheet + "'") != std::string::npos &&
                                               line.find("too small") != std::string::npos;
                                    }))
                << ::testing::PrintToString(outcome.logLines);
        }
    }
}

// From every screen the cover is reached again, by taps alone and by keys alone, whatever file is gone;
// and a tap aimed where a layout puts a button finds it there. Only the files the walk opens can change
// it, so only their loss is walked.
TEST_P(AssetRemovalSweep, WithAnyOneFileGoneEveryScreenLeadsBackToTheCover) {
    OpenedFiles watcher(_assets->path());
    testsupport::ScreenWalk intact(TAVOLINE_BAKED_ASSETS_DIR);
    walk(intact);
    const std::set<std::string> walked = watcher.collect();
    ASSERT_TRUE(intact.isDone());
    ASSERT_EQ(intact.problems(), std::vector<std::string>{});
    for (const char* screen :
         {"shop", "rank", "help", "loading", "intro", "run", "run pause", "run revive", "run over"}) {
        ASSERT_TRUE(intact.seen().contains(screen)) << "the walk never showed " << screen;
    }
    for (const std::string& file : filesOfShard(GetParam())) {
        if (!walked.contains(file)) {
            continue;
        }
        SCOPED_TRACE("without " + file);
        const fs::path path = pathOf(file);
        const fs::path aside = path.string() + ".removed";
        fs::rename(path, aside);
        testsupport::ScreenWalk walker(TAVOLINE_BAKED_ASSETS_DIR);
        const Outcome outcome = walk(walker);
        fs::rename(aside, path);
        if (outcome.started) {
            EXPECT_EQ(walker.problems(), std::vector<std::string>{});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, AssetRemovalSweep, ::testing::Range(0, SWEPT_SHARDS));

} // namespace
