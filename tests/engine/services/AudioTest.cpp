/*
 * Drives Audio against a backend that writes down each call it gets as a line of text, and
 * compares those lines with what should have been forwarded. The fixture puts placeholder sound
 * files into a temporary folder and points the static assets root at it, so a name is found or
 * missing by whether its file was written there. One Audio object serves a whole test; the
 * table-driven tests hand it a new backend before each case, so that neither recorded calls nor
 * paused or playing state carry over. Load lines matter in some tests and are filtered out in
 * others, where only the order of play, pause, resume and stop is at stake.
 */
#include "engine/services/Audio.h"

#include "engine/core/FileUtils.h"
#include "engine/services/RecordingAudioBackend.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

using eng::Audio;
using eng::RecordingAudioBackend;
using testsupport::LogCapture;
using testsupport::TemporaryFolder;
using Calls = std::vector<std::string>;

// The recording backend decodes nothing, so any bytes make a sound file.
class AudioTest : public ::testing::Test {
protected:
    TemporaryFolder assets;
    // Read while the fixture is being constructed, so before SetUp changes the root.
    std::string previousRoot = eng::FileUtils::getAssetsRoot();
    Audio audio;
    // Not owned here: the backend belongs to audio, so this pointer is good only until the next
    // setBackend.
    RecordingAudioBackend* recorded = nullptr;

    void SetUp() override {
        std::filesystem::create_directory(assets.file("music"));
        for (const char* name :
             {"music/sound_bg.mp3", "music/story.mp3", "music/jump.ogg", "music/land.ogg"}) {
            assets.write(name, "sound");
        }
        eng::FileUtils::setAssetsRoot(assets.path());
        useFreshBackend();
    }
    // The root is static and outlives the fixture, so it is put back for whatever test runs next
    // in the process.
    void TearDown() override { eng::FileUtils::setAssetsRoot(previousRoot); }

    // Nothing playing, nothing paused, nothing recorded.
    void useFreshBackend() {
        auto backend = std::make_unique<RecordingAudioBackend>();
        // Taken before the move, which leaves the local pointer empty.
        recorded = backend.get();
        audio.setBackend(std::move(backend));
    }
};

// A load line comes only with the first use of a file: the second jump.ogg and the return to
// sound_bg.mp3 give a play line alone, although story.mp3 played in between. Changing the music
// forwards no stop.
TEST_F(AudioTest, LoadsEachSoundOnceAndForwardsInOrder) {
    audio.playBackgroundMusic("music/sound_bg.mp3", true);
    audio.playEffect("music/jump.ogg");
    audio.playEffect("music/land.ogg");
    audio.playEffect("music/jump.ogg");
    audio.playBackgroundMusic("music/story.mp3", false);
    audio.playBackgroundMusic("music/sound_bg.mp3", true);

    EXPECT_EQ(recorded->calls(), (Calls{
                                     "loadMusic music/sound_bg.mp3",
                                     "playMusic music/sound_bg.mp3 loop",
                                     "loadEffect music/jump.ogg",
                                     "playEffect music/jump.ogg",
                                     "loadEffect music/land.ogg",
                                     "playEffect music/land.ogg",
                                     "playEffect music/jump.ogg",
                                     "loadMusic music/story.mp3",
                                     "playMusic music/story.mp3 once",
                                     "playMusic music/sound_bg.mp3 loop",
                                 }));
    EXPECT_EQ(recorded->timesCalled("playEffect music/jump.ogg"), 2);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

// Music is paused only while it plays unpaused and resumed only after a pause, so repeats are not
// forwarded. Effects differ: their pause goes through even when none has been played. Stopping, or
// starting new music, ends the pause, and a later resume then has nothing to do.
TEST_F(AudioTest, PauseAndResumeActOnlyOnWhatTheyCan) {
    struct Case {
        std::string name;
        std::vector<std::string> steps;
        // Names of the calls alone, without their file and without the loads.
        Calls forwarded;
        bool musicPlaying;
    };
    const std::vector<Case> cases = {
        {"pause then resume", {"play", "pause", "resume"}, {"playMusic", "pauseMusic", "resumeMusic"}, true},
        {"resume without pause", {"play", "resume"}, {"playMusic"}, true},
        {"pause twice, resume twice",
         {"play", "pause", "pause", "resume", "resume"},
         {"playMusic", "pauseMusic", "resumeMusic"},
         true},
        {"stopped music stays stopped",
         {"play", "pause", "stop", "resume"},
         {"playMusic", "pauseMusic", "stopMusic"},
         false},
        {"nothing to pause or stop", {"pause", "resume", "stop"}, {}, false},
        {"new music ends the pause",
         {"play", "pause", "play", "resume"},
         {"playMusic", "pauseMusic", "playMusic"},
         true},
        {"effects pause then resume",
         {"pauseEffects", "pauseEffects", "resumeEffects", "resumeEffects"},
         {"pauseAllEffects", "resumeAllEffects"},
         false},
        {"stopped effects are not resumed",
         {"pauseEffects", "stopEffects", "resumeEffects"},
         {"pauseAllEffects", "stopAllEffects"},
         false},
        {"effects play while others are paused",
         {"pauseEffects", "effect", "resumeEffects"},
         {"pauseAllEffects", "playEffect", "resumeAllEffects"},
         false},
    };
    // Audio is reached through the fixture, so the same actions serve every case, whichever
    // backend is set.
    const std::map<std::string, std::function<void()>> actions = {
        {"play", [&] { audio.playBackgroundMusic("music/sound_bg.mp3", true); }},
        {"pause", [&] { audio.pauseBackgroundMusic(); }},
        {"resume", [&] { audio.resumeBackgroundMusic(); }},
        {"stop", [&] { audio.stopBackgroundMusic(); }},
        {"effect", [&] { audio.playEffect("music/jump.ogg"); }},
        {"pauseEffects", [&] { audio.pauseAllEffects(); }},
        {"resumeEffects", [&] { audio.resumeAllEffects(); }},
        {"stopEffects", [&] { audio.stopAllEffects(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useFreshBackend();
        for (const std::string& step : c.steps) {
            // A step misspelt in the table makes at() throw instead of being skipped.
            actions.at(step)();
        }
        Calls forwarded;
        for (const std::string& call : recorded->calls()) {
            // Searching backwards from position 0 can match only at the start, so this asks
            // whether the line begins with "load".
            if (call.rfind("load", 0) != 0) {
                // "playMusic music/sound_bg.mp3 loop" is cut to "playMusic"; a line without a
                // space, such as "pauseMusic", is kept whole because find gives npos.
                forwarded.push_back(call.substr(0, call.find(' ')));
            }
        }
        EXPECT_EQ(forwarded, c.forwarded);
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), c.musicPlaying);
    }
}

// Four requests for two absent files give two problems, one for each name. The failed music
// requests forward nothing, not even a stop, so the earlier track is left alone.
TEST_F(AudioTest, MissingSoundLogsOnceAndPlaysNothing) {
    audio.playBackgroundMusic("music/sound_bg.mp3", true);
    recorded->clear();
    LogCapture log;

    EXPECT_EQ(audio.playEffect("music/absent.ogg"), -1);
    EXPECT_EQ(audio.playEffect("music/absent.ogg"), -1);
    audio.playBackgroundMusic("music/absent.mp3", true);
    audio.playBackgroundMusic("music/absent.mp3", true);

    EXPECT_TRUE(recorded->calls().empty());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << "the music that played goes on";
    auto problems = log.problems();
    // Asserted rather than expected, since the lines below index both entries.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("music/absent.ogg"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("music/absent.mp3"), std::string::npos) << problems[1];
}

// Switching off stops the effects already sounding and leaves the music alone; a second switch-off
// changes nothing and forwards nothing.
TEST_F(AudioTest, EffectsSwitchedOffAreNeitherLoadedNorPlayed) {
    audio.playBackgroundMusic("music/sound_bg.mp3", true);
    audio.playEffect("music/jump.ogg");
    recorded->clear();

    audio.setEffectsEnabled(false);
    EXPECT_EQ(audio.playEffect("music/jump.ogg"), -1);
    // This file has not been loaded yet: the missing load line shows that the refusal comes before
    // loading, and the load turns up only once effects are enabled again.
    EXPECT_EQ(audio.playEffect("music/land.ogg"), -1);
    audio.setEffectsEnabled(false);
    EXPECT_EQ(recorded->calls(), Calls{"stopAllEffects"}) << "what sounded stops, once";
    EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << "the music is its caller's";

    recorded->clear();
    audio.setEffectsEnabled(true);
    EXPECT_GE(audio.playEffect("music/land.ogg"), 0);
    EXPECT_EQ(recorded->calls(), (Calls{"loadEffect music/land.ogg", "playEffect music/land.ogg"}));
}

// Muting pauses the music in the backend while Audio goes on tracking what callers want. A pause
// made meanwhile is not forwarded, the music being silent already, but it keeps the unmute from
// resuming. New music is forwarded and paused at once, which is why that case lists pauseMusic
// twice before its resumeMusic.
TEST_F(AudioTest, MutedMusicIsHeldSilentWhateverItsCallersDoAndComesBackAsTheyLeftIt) {
    struct Case {
        const char* name;
        std::function<void()> whileMuted;
        Calls forwarded; // from the mute on
        bool playingAfter;
    };
    const Case cases[] = {
        {"playing music", [] {}, {"pauseMusic", "resumeMusic"}, true},
        {"paused meanwhile", [&] { audio.pauseBackgroundMusic(); }, {"pauseMusic"}, false},
        {"paused and resumed meanwhile",
         [&] {
             audio.pauseBackgroundMusic();
             audio.resumeBackgroundMusic();
         },
         {"pauseMusic", "resumeMusic"},
         true},
        {"new music started meanwhile",
         [&] { audio.playBackgroundMusic("music/story.mp3", true); },
         {"pauseMusic", "playMusic music/story.mp3 loop", "pauseMusic", "resumeMusic"},
         true},
        {"stopped meanwhile", [&] { audio.stopBackgroundMusic(); }, {"pauseMusic", "stopMusic"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useFreshBackend();
        audio.playBackgroundMusic("music/sound_bg.mp3", true);
        // Drops the load and play of the first track, so that the list starts at the mute.
        recorded->clear();
        audio.setMusicMuted(true);
        // Muting twice must count as once: each case expects a single pauseMusic for the pair.
        audio.setMusicMuted(true);
        c.whileMuted();
        // Holds in every case, even where new music was started under the mute.
        EXPECT_FALSE(audio.isBackgroundMusicPlaying());
        audio.setMusicMuted(false);
        Calls forwarded;
        for (const std::string& call : recorded->calls()) {
            if (call.rfind("load", 0) != 0) {
                // The whole line is kept here, because one case checks which file was started and
                // that it loops.
                forwarded.push_back(call);
            }
        }
        EXPECT_EQ(forwarded, c.forwarded);
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), c.playingAfter);
    }
}

// Without a backend, requests are dropped quietly: an effect gives -1, as a missing one does, but
// nothing is logged because both files exist.
TEST_F(AudioTest, WithoutBackendIsSilent) {
    LogCapture log;
    audio.setBackend(nullptr);
    audio.playBackgroundMusic("music/sound_bg.mp3", true);
    EXPECT_EQ(audio.playEffect("music/jump.ogg"), -1);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(log.problems().empty()) << "sounds that exist are not reported";
}

} // namespace

// A browser's page fetches the music after its first frame: what the game asked for meanwhile is what
// sounds once the file lands.
TEST_F(AudioTest, MusicAskedForWhileItsFileIsOnItsWayStartsWhenItLandsAsItWasLeft) {
    // Not among the files SetUp writes, so it is absent until a case writes it.
    const std::string late = "music/late.mp3";
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        Calls forwarded; // from the first play on
    };
    // Loads are kept in these lists, as their place shows when the file was taken up. A pause
    // before the landing is forwarded at once and again after the late play, so the music starts
    // paused. After a stop or a request for other music, the landing loads nothing.
    const Case cases[] = {
        {"playing", [] {}, {"loadMusic music/late.mp3", "playMusic music/late.mp3 loop"}},
        {"paused",
         [&] { audio.pauseBackgroundMusic(); },
         {"pauseMusic", "loadMusic music/late.mp3", "playMusic music/late.mp3 loop", "pauseMusic"}},
        {"stopped", [&] { audio.stopBackgroundMusic(); }, {"stopMusic"}},
        {"other music asked for",
         [&] { audio.playBackgroundMusic("music/story.mp3", false); },
         {"loadMusic music/story.mp3", "playMusic music/story.mp3 once"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the file the case before wrote; in the first case there is none, and remove
        // simply returns false.
        std::filesystem::remove(assets.file(late));
        eng::FileUtils::expectAsset(late);
        useFreshBackend();
        LogCapture log;
        audio.playBackgroundMusic(late, true);
        // An effect is not kept for later as music is: no case lists a playEffect after the
        // landing.
        EXPECT_EQ(audio.playEffect(late), -1);
        c.meanwhile();
        assets.write(late, "sound");
        eng::FileUtils::assetArrived(late);
        // Comes last, as the music is loaded from the file by the time the calls are compared: the
        // file has to be in place and marked as arrived first.
        audio.soundArrived(late);
        EXPECT_EQ(recorded->calls(), c.forwarded);
        EXPECT_TRUE(log.problems().empty()) << "a file on its way is not missing";
        audio.stopBackgroundMusic();
        audio.setBackend(nullptr); // forgets what was loaded for the next case
    }
}
