// A process killed at any moment of a flush must leave a file that loads and holds one complete set of
// values: the set before the flush or the set after it, never a mixture, a torn file or no file. The
// flushes are written as the game writes them, by the store's writer thread.

#include "engine/services/SettingsStore.h"
#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using eng::SettingsStore;
using testsupport::TemporaryFolder;

constexpr int KEYS_PER_SET = 20;
constexpr int KILLS = 200;
constexpr int MOST_KILLS = 800;
constexpr int WIDEN_EVERY = 50;
constexpr unsigned SEED = 20150630;

// Each set has every type, so a file that mixed two sets or lost a value shows.
void applySet(SettingsStore& settings, int set) {
    for (int key = 0; key < KEYS_PER_SET; ++key) {
        std::string name = "key" + std::to_string(key);
        settings.setIntegerForKey(name + ".number", set * 1000 + key);
        settings.setBoolForKey(name + ".flag", (set + key) % 2 == 0);
        settings.setStringForKey(name + ".text", std::string(100, static_cast<char>('a' + set)));
    }
    settings.setIntegerForKey("set", set);
}

// Which set the folder holds, or -1 with the reason recorded when it is not exactly one complete set.
int loadedSet(const std::string& folder, std::string& problem) {
    SettingsStore settings;
    settings.open(folder);
    int set = settings.getIntegerForKey("set", -1);
    if (set != 0 && set != 1) {
        problem = "no set marker";
        return -1;
    }
    SettingsStore expected;
    applySet(expected, set);
    for (int key = 0; key < KEYS_PER_SET; ++key) {
        std::string name = "key" + std::to_string(key);
        bool flag = expected.getBoolForKey(name + ".flag");
        if (settings.getIntegerForKey(name + ".number", -1) != expected.getIntegerForKey(name + ".number") ||
            settings.getBoolForKey(name + ".flag", !flag) != flag ||
            settings.getStringForKey(name + ".text") != expected.getStringForKey(name + ".text")) {
            problem = "set " + std::to_string(set) + " is incomplete at " + name;
            return -1;
        }
    }
    return set;
}

[[noreturn]] void flushForever(const std::string& folder) {
    SettingsStore settings;
    settings.writeInBackground(true);
    settings.open(folder);
    // Bounded, in case the parent dies before it kills this child.
    for (int round = 0; round < 100000; ++round) {
        applySet(settings, round % 2 == 0 ? 1 : 0);
        settings.flush();
    }
    ::_exit(0);
}

std::chrono::microseconds averageFlushTime(const std::string& folder) {
    SettingsStore settings;
    settings.writeInBackground(true);
    settings.open(folder);
    constexpr int ROUNDS = 6;
    auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < ROUNDS; ++round) {
        applySet(settings, round % 2);
        settings.flush();
        settings.waitForWrites();
    }
    auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration_cast<std::chrono::microseconds>(elapsed) / ROUNDS;
}

TEST(SettingsStoreCrash, KillDuringFlushLeavesTheOldOrTheNewSet) {
    TemporaryFolder folder;
    // Kills spread over the child's start and its first two flushes, whatever this disk's sync costs. A
    // busy machine starts the child late: while one outcome is still unseen, the spread doubles.
    const auto flushTime = averageFlushTime(folder.path());
    std::mt19937 random(SEED);
    long spread = 200 + 2 * flushTime.count();

    int seen[2] = {0, 0};
    for (int kill = 0; kill < KILLS || ((seen[0] == 0 || seen[1] == 0) && kill < MOST_KILLS); ++kill) {
        if (kill > 0 && kill % WIDEN_EVERY == 0 && (seen[0] == 0 || seen[1] == 0)) {
            spread *= 2;
        }
        pid_t child = ::fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) {
            flushForever(folder.path());
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<long>(0, spread)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        std::string problem;
        int set = loadedSet(folder.path(), problem);
        ASSERT_NE(set, -1) << "after kill " << kill << " (seed " << SEED << "): " << problem;
        ++seen[set];
    }
    // Both outcomes must occur, or the kills never landed between two flushes and proved little.
    EXPECT_GT(seen[0], 0) << "flush time " << flushTime.count() << " us, spread " << spread << " us";
    EXPECT_GT(seen[1], 0) << "flush time " << flushTime.count() << " us, spread " << spread << " us";
}

} // namespace
