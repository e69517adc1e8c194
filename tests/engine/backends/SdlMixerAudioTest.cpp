/*
 * Checks the SDL_mixer backend against real files in a temporary folder: the fixture writes a
 * generated WAV tone there, and the tests load it as music or as an effect and read back playing
 * states and channel numbers. The mixer opens before the tone is written, and where it cannot open
 * the tests are skipped. One test hands the mixer to the engine's Audio front, which finds the
 * tone by name because the assets root points at the folder for that long.
 */
#include "engine/backends/SdlMixerAudio.h"

#include "engine/core/FileUtils.h"
#include "engine/services/Audio.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using eng::SdlMixerAudio;
using testsupport::LogCapture;
using testsupport::TemporaryFolder;

// Writes the low `size` bytes of the value, lowest first: 22050 is 0x5622, so two bytes give 0x22
// and then 0x56. The size must not exceed 4, the width of the value.
void appendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// A mono 16-bit PCM WAV of a 440 Hz tone.
std::string toneWav(double seconds) {
    constexpr std::uint32_t RATE = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * RATE);
    std::string bytes = "RIFF";
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of
    // data header, then the samples. Half a second is 11025 samples, so it is 36 + 22050 = 22086.
    appendLittleEndian(bytes, 36 + samples * 2, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, 16, 4);       // format chunk size
    appendLittleEndian(bytes, 1, 2);        // PCM
    appendLittleEndian(bytes, 1, 2);        // mono
    appendLittleEndian(bytes, RATE, 4);     // frames per second
    appendLittleEndian(bytes, RATE * 2, 4); // bytes per second
    appendLittleEndian(bytes, 2, 2);        // bytes per frame
    appendLittleEndian(bytes, 16, 2);       // bits per sample
    bytes += "data";
    appendLittleEndian(bytes, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        auto sample = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * i / RATE));
        appendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    }
    return bytes;
}

class SdlMixerAudioTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    std::unique_ptr<SdlMixerAudio> mixer;

    void SetUp() override {
        // Never make a noise on a developer's machine; CTest sets the same.
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        mixer = SdlMixerAudio::open();
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so the bodies can
        // use the mixer without a null check.
        if (!mixer) {
            GTEST_SKIP() << "SDL_mixer cannot open even the dummy audio driver";
        }
        folder.write("tone.wav", toneWav(0.5));
    }
};

TEST_F(SdlMixerAudioTest, MusicPlaysPausesResumesAndStops) {
    eng::SoundHandle music = mixer->loadMusic(folder.file("tone.wav"));
    ASSERT_NE(music, eng::NO_SOUND);

    mixer->playMusic(music, true);
    EXPECT_TRUE(mixer->isMusicPlaying());
    mixer->pauseMusic();
    EXPECT_FALSE(mixer->isMusicPlaying());
    mixer->resumeMusic();
    EXPECT_TRUE(mixer->isMusicPlaying());
    mixer->pauseMusic();
    mixer->playMusic(music, false);
    EXPECT_TRUE(mixer->isMusicPlaying()) << "new music must not start paused";
    mixer->stopMusic();
    EXPECT_FALSE(mixer->isMusicPlaying());
}

TEST_F(SdlMixerAudioTest, EffectsPlayBesidePausedOnes) {
    eng::SoundHandle effect = mixer->loadEffect(folder.file("tone.wav"));
    ASSERT_NE(effect, eng::NO_SOUND);

    int first = mixer->playEffect(effect);
    EXPECT_GE(first, 0);
    EXPECT_LT(first, SdlMixerAudio::EFFECT_CHANNELS);
    mixer->pauseAllEffects();
    int second = mixer->playEffect(effect);
    EXPECT_GE(second, 0);
    EXPECT_NE(second, first) << "a paused effect keeps its channel";
    mixer->resumeAllEffects();
    mixer->stopAllEffects();
}

TEST_F(SdlMixerAudioTest, UndecodableFileLogsOneLineNamingIt) {
    folder.write("broken.ogg", "this is not a sound");
    LogCapture log;
    EXPECT_EQ(mixer->loadEffect(folder.file("broken.ogg")), eng::NO_SOUND);
    EXPECT_EQ(mixer->loadMusic(folder.file("broken.ogg")), eng::NO_SOUND);
    auto problems = log.problems();
    ASSERT_EQ(problems.size(), 2u);
    for (const std::string& line : problems) {
        EXPECT_NE(line.find(folder.file("broken.ogg")), std::string::npos) << line;
    }
}

TEST_F(SdlMixerAudioTest, PlaysAssetsThroughTheFront) {
    // The assets root is shared state that outlasts this test, so it is put back at the end. The
    // checks in between are EXPECTs, which do not return early past that step.
    std::string previousRoot = eng::FileUtils::getAssetsRoot();
    eng::FileUtils::setAssetsRoot(folder.path());
    {
        eng::Audio audio;
        audio.setBackend(std::move(mixer));
        audio.playBackgroundMusic("tone.wav", true);
        EXPECT_TRUE(audio.isBackgroundMusicPlaying());
        EXPECT_GE(audio.playEffect("tone.wav"), 0);
        audio.pauseBackgroundMusic();
        EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    }
    eng::FileUtils::setAssetsRoot(previousRoot);
}

} // namespace
