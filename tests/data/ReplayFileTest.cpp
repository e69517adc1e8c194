// The replay file: a run's start, its end and its inputs come back as they were written, and a file that
// is not sound says which way it is not.

#include "data/ReplayFile.h"

#include "data/ReplayEventReader.h"
#include "data/ReplayEventWriter.h"
#include "tests/support/MadeReplays.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The identity written into the replays and given to the reader, so that cases about other
// problems are not refused for coming from another build.
constexpr const char* IDENTITY = "run-identity-1";

// The third member serves two uses: the finger's id for a touch, and the key's or command's value
// in key() below.
ReplayEvent touch(std::uint64_t frame, ReplayInput input, int id, eng::Vec2 at) {
    return {frame, input, id, at};
}
ReplayEvent key(std::uint64_t frame, ReplayInput input, int value = 0) { return {frame, input, value, {}}; }

// Frames never go down, but they repeat (0, 90 and 5'000'001 come twice) and jump from 90 to
// 5'000'000, so the coding has to carry both a step of zero and a very large one.
std::vector<ReplayEvent> someEvents() {
    return {
        touch(0, ReplayInput::TOUCH_BEGAN, 0, {480.5f, 270.25f}),
        touch(0, ReplayInput::TOUCH_ENDED, 0, {480.5f, 270.25f}),
        // A place sixteenths cannot hold, a negative id, and the same x again.
        touch(3, ReplayInput::TOUCH_BEGAN, -7, {480.5f, 1.0f / 3}),
        touch(4, ReplayInput::TOUCH_MOVED, -7, {-12, 0}),
        touch(9, ReplayInput::TOUCH_CANCELLED, -7, {-0.0f, 540}),
        key(40, ReplayInput::PAD_KEY, 97),
        key(41, ReplayInput::SHOW_HELP, -1),
        key(90, ReplayInput::FOCUS_MOVE, 3),
        key(90, ReplayInput::FOCUS_PRESS),
        key(5'000'000, ReplayInput::PAUSE_KEY),
        key(5'000'001, ReplayInput::BACK_KEY),
        key(5'000'001, ReplayInput::ATTENTION_LOST),
        key(5'000'002, ReplayInput::HERO_DIES),
    };
}

Replay someReplay(const std::vector<ReplayEvent>& events = someEvents()) {
    Replay replay;
    replay.identity = IDENTITY;
    replay.build = "0.1.0+52a4f09c1d2e";
    // The top bit is set, so a state squeezed through fewer than 64 bits would not come back the
    // same.
    replay.start.randomState = 0xfedcba9876543210ull;
    // std::tm counts years from 1900 and months from 0, so this is 29 February 2024, a leap day.
    replay.start.clock.tm_year = 2024 - 1900;
    replay.start.clock.tm_mon = 1;
    replay.start.clock.tm_mday = 29;
    replay.start.clock.tm_hour = 23;
    replay.start.clock.tm_min = 59;
    replay.start.clock.tm_sec = 58;
    replay.start.coins = 900000;
    replay.start.shields = 1;
    replay.start.callBooks = 12;
    replay.start.feathers = 3;
    replay.start.highScore = 1520;
    replay.start.firstTime = true;
    replay.start.lastLoadDate = "2024_02_28";
    replay.start.visible = {810.5f, 540};
    replay.start.settling = 0.3f;
    replay.start.invulnerable = true;
    // The run ends on the frame of its last event, the earliest end that still covers them all;
    // with no events it lasts 600 frames.
    replay.frames = events.empty() ? 600 : events.back().frame;
    replay.finalScore = 2048;
    testsupport::codeEvents(replay, events);
    return replay;
}

std::vector<ReplayEvent> eventsOf(const Replay& replay) {
    ReplayEventReader reader(replay.events);
    std::vector<ReplayEvent> events;
    // The loop also ends when an event cannot be read, so failed() is asked afterwards to tell a
    // complete reading from one broken off.
    for (ReplayEvent event; reader.next(event);) {
        events.push_back(event);
    }
    EXPECT_FALSE(reader.failed());
    return events;
}

// `bytes` with its check made right again after a change.
std::string withCheckMended(std::string bytes) {
    // The check covers everything before the last eight bytes, which hold the check itself with
    // the lowest byte first: 0x0102 is stored as 02, 01 and six zeros. `bytes` must therefore be
    // at least eight long.
    const std::uint64_t check = ReplayFile::checksum(std::string_view(bytes).substr(0, bytes.size() - 8));
    for (int byte = 0; byte < 8; ++byte) {
        bytes[bytes.size() - 8 + static_cast<std::size_t>(byte)] = static_cast<char>(check >> (8 * byte));
    }
    return bytes;
}

TEST(ReplayFileTest, ARunComesBackAsItWasWritten) {
    const Replay written = someReplay();
    const std::string bytes = ReplayFile::encode(written);
    EXPECT_TRUE(bytes.starts_with("tavoline replay\n"));

    const ReplayReading reading = ReplayFile::read(bytes, IDENTITY);
    // Stops the test here on a refusal, since the next line dereferences the replay.
    ASSERT_TRUE(reading.replay) << reading.why;
    const Replay& read = *reading.replay;
    EXPECT_EQ(read.identity, written.identity);
    EXPECT_EQ(read.build, written.build);
    EXPECT_EQ(read.start.randomState, written.start.randomState);
    // Only the six members that someReplay sets are compared; 124 below is 2024 - 1900.
    const std::tm& clock = read.start.clock;
    EXPECT_EQ(std::vector<int>(
                  {clock.tm_year, clock.tm_mon, clock.tm_mday, clock.tm_hour, clock.tm_min, clock.tm_sec}),
              std::vector<int>({124, 1, 29, 23, 59, 58}));
    EXPECT_EQ(read.start.coins, 900000);
    EXPECT_EQ(read.start.shields, 1);
    EXPECT_EQ(read.start.callBooks, 12);
    EXPECT_EQ(read.start.feathers, 3);
    EXPECT_EQ(read.start.highScore, 1520);
    EXPECT_TRUE(read.start.firstTime);
    EXPECT_EQ(read.start.lastLoadDate, "2024_02_28");
    EXPECT_EQ(read.start.visible, eng::Size(810.5f, 540));
    EXPECT_EQ(read.start.settling, 0.3f);
    EXPECT_TRUE(read.start.invulnerable);
    EXPECT_EQ(read.frames, 5'000'002u);
    EXPECT_EQ(read.finalScore, 2048);

    const std::vector<ReplayEvent> events = eventsOf(read);
    ASSERT_EQ(events, someEvents());
    // Comparing floats with == takes minus zero and zero as equal, so the sign of the cancelled
    // touch, the fifth event, is checked by itself.
    EXPECT_TRUE(std::signbit(events[4].location.x)) << "minus zero stays minus zero";
}

// A keyboard player jumping every second for 15 minutes, and one clicking the mouse as often.
TEST(ReplayFileTest, AFifteenMinuteRunTakesAFewKilobytes) {
    // The limits include the start data: 900 key presses in under 3000 bytes leave about 3.3 bytes
    // each, and 1800 touch events in under 13000 about 7.2.
    std::vector<ReplayEvent> keys;
    std::vector<ReplayEvent> clicks;
    for (std::uint64_t second = 1; second <= 15 * 60; ++second) {
        keys.push_back(key(second * 60, ReplayInput::PAD_KEY, 97));
        // Steps of 0.75 are whole numbers of sixteenths (12 of them), and the place changes with
        // each click, so no click can lean on the one before it being at the same spot.
        const eng::Vec2 at{static_cast<float>(second % 700) * 0.75f,
                           static_cast<float>(second % 400) * 0.75f};
        clicks.push_back(touch(second * 60, ReplayInput::TOUCH_BEGAN, 0, at));
        // The release comes 6 frames after the press and well before the next press 60 frames on,
        // which keeps the events in frame order.
        clicks.push_back(touch(second * 60 + 6, ReplayInput::TOUCH_ENDED, 0, at));
    }
    EXPECT_LT(ReplayFile::encode(someReplay(keys)).size(), 3000u);
    EXPECT_LT(ReplayFile::encode(someReplay(clicks)).size(), 13000u);
}

TEST(ReplayFileTest, AFileThatIsNotSoundSaysWhichWay) {
    const std::string sound = ReplayFile::encode(someReplay());
    std::string newer = sound;
    // The format number sits right after the name. Its case mends the check afterwards, so that
    // the newer format is what the reader reports and not a damaged file.
    newer[ReplayFile::NAME.size()] = static_cast<char>(Replay::FORMAT_VERSION + 1);
    std::string flipped = sound;
    // Flipping a bit changes the byte whatever it held, where writing a fixed value might leave it
    // as it was.
    flipped[sound.size() / 2] ^= 0x20;
    // An event the reader cannot take (input 15), behind a check that matches.
    Replay badEvent = someReplay();
    // The count goes up with the added byte, so that the byte is announced as one more event.
    badEvent.events += '\x0f';
    ++badEvent.eventCount;
    // This replay and the two after it are encoded with a matching check, so only a look at the
    // values themselves can refuse them. Here the last event, on frame 5'000'002, falls one frame
    // after the end.
    Replay laterEvent = someReplay();
    laterEvent.frames = 5'000'001;
    Replay thirteenthMonth = someReplay();
    // Months run from 0 to 11, so 12 is the first value past December.
    thirteenthMonth.start.clock.tm_mon = 12;
    Replay noScreen = someReplay();
    noScreen.start.visible.width = 0;

    struct Case {
        const char* name;
        std::string bytes;
        ReplayProblem problem;
        // A part of the message is enough, so "truncated at 60 of " need not name the full length.
        // A cut inside the name counts as damaged, since nothing yet shows that it is a replay;
        // from the full name on it counts as truncated.
        const char* why;
    };
    const Case cases[] = {
        {"empty", "", ReplayProblem::DAMAGED, "not a replay file"},
        {"another file", "{\"frame\":1}", ReplayProblem::DAMAGED, "not a replay file"},
        {"cut in its name", sound.substr(0, 9), ReplayProblem::DAMAGED, "not a replay file"},
        {"cut after its name", sound.substr(0, ReplayFile::NAME.size()), ReplayProblem::TRUNCATED,
         "truncated"},
        {"cut in the body", sound.substr(0, 60), ReplayProblem::TRUNCATED, "truncated at 60 of "},
        {"cut in the check", sound.substr(0, sound.size() - 3), ReplayProblem::TRUNCATED, "truncated"},
        {"a byte flipped", flipped, ReplayProblem::DAMAGED, "its check does not match"},
        {"bytes after its end", sound + "x", ReplayProblem::DAMAGED, "longer than its length"},
        {"a newer format", withCheckMended(newer), ReplayProblem::NEWER_FORMAT, "of format 2, newer than 1"},
        {"an unknown input", ReplayFile::encode(badEvent), ReplayProblem::DAMAGED, "do not read as a run"},
        {"an input after the last frame", ReplayFile::encode(laterEvent), ReplayProblem::DAMAGED,
         "do not read as a run"},
        {"a thirteenth month", ReplayFile::encode(thirteenthMonth), ReplayProblem::DAMAGED,
         "do not read as a run"},
        {"a screen of no width", ReplayFile::encode(noScreen), ReplayProblem::DAMAGED,
         "do not read as a run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReplayReading reading = ReplayFile::read(c.bytes, IDENTITY);
        EXPECT_FALSE(reading.replay);
        EXPECT_EQ(reading.problem, c.problem);
        EXPECT_NE(reading.why.find(c.why), std::string::npos) << reading.why;
    }
}

TEST(ReplayFileTest, AnotherBuildsRunIsRefusedNamingTheBuild) {
    // The file is sound and only the identity asked for differs, so the refusal can name the build
    // and identity stored in it. The message is compared whole here, not by a part.
    const ReplayReading reading = ReplayFile::read(ReplayFile::encode(someReplay()), "run-identity-2");
    EXPECT_FALSE(reading.replay);
    EXPECT_EQ(reading.problem, ReplayProblem::ANOTHER_BUILD);
    EXPECT_EQ(reading.why, "recorded by another build (0.1.0+52a4f09c1d2e, run identity run-identity-1)");
}

} // namespace
