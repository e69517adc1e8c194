// The writer thread: a write returns at once while the disk is slow, saves that come faster than the disk
// are coalesced into the newest, the last is on disk before the writer goes, and what failed is told.

#include "engine/services/BackgroundFileWriter.h"

#include "testing/AtomicFileFaults.h"
#include "tests/support/TemporaryFolder.h"

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

namespace {

using eng::AtomicFileStep;
using eng::BackgroundFileWriter;
using testsupport::TemporaryFolder;

// A disk that takes as long as the test wants: the writer thread stops before its first step until let go.
class SlowDisk {
public:
    SlowDisk() {
        // Set before the hook is installed, because onStep reaches the object through it; the
        // destructor clears the two in the opposite order. Being static, it allows one SlowDisk at
        // a time.
        instance = this;
        eng::setAtomicFileStepHook(&onStep);
    }
    ~SlowDisk() {
        letGo();
        eng::setAtomicFileStepHook(nullptr);
        instance = nullptr;
    }

    // Returns at once if a write has already begun, since the count never goes down.
    void waitUntilAWriteIsUnderWay() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _writesBegun > 0; });
    }
    void letGo() {
        std::lock_guard lock(_mutex);
        // Never set again, so later writes pass without stopping.
        _held = false;
        _changed.notify_all();
    }
    int writesBegun() {
        std::lock_guard lock(_mutex);
        return _writesBegun;
    }

private:
    // Runs on the thread that does the write; returning true lets the step go ahead.
    static bool onStep(AtomicFileStep step, const std::string&) {
        if (step == AtomicFileStep::CREATE_TEMPORARY) {
            std::unique_lock lock(instance->_mutex);
            ++instance->_writesBegun;
            instance->_changed.notify_all();
            // Waiting gives up the mutex, so the test can still read the count and let go.
            instance->_changed.wait(lock, [] { return !instance->_held; });
        }
        return true;
    }

    static inline SlowDisk* instance = nullptr;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _held = true;
    int _writesBegun = 0;
};

TEST(BackgroundFileWriterTest, WritesReturnAtOnceWhileTheDiskIsSlowAndTheNewestTextIsWrittenNext) {
    TemporaryFolder folder;
    const eng::AtomicFilePaths paths(folder.file("settings.json"));
    SlowDisk disk;
    BackgroundFileWriter writer(paths, true, 64);
    ASSERT_TRUE(writer.writesOnThread());
    writer.write("first");
    // Without this the thread might not have taken "first" yet, and a later text could replace it,
    // leaving one write instead of two.
    disk.waitUntilAWriteIsUnderWay();
    // The thread is held in its first write: none of these may wait for it.
    for (const char* text : {"second", "third", "fourth"}) {
        // Were this to wait for the disk, the test would hang, as letGo comes only after the loop.
        writer.write(text);
    }
    EXPECT_EQ(writer.collect().written, 0) << "nothing is done yet";
    disk.letGo();
    writer.wait();
    EXPECT_EQ(folder.read("settings.json"), "fourth");
    const BackgroundFileWriter::Outcomes outcomes = writer.collect();
    // Four texts, two writes: "first", already under way, and "fourth", which replaced the two
    // waiting before it.
    EXPECT_EQ(outcomes.written, 2) << "the second and third were never written";
    EXPECT_EQ(outcomes.failed, 0);
    EXPECT_EQ(disk.writesBegun(), 2);
}

TEST(BackgroundFileWriterTest, TheLastTextIsOnDiskBeforeTheWriterGoes) {
    TemporaryFolder folder;
    {
        // Declared before the writer and so destroyed after it: the hook still has its object
        // while the writer finishes "last".
        SlowDisk disk;
        BackgroundFileWriter writer(eng::AtomicFilePaths(folder.file("settings.json")), true, 64);
        writer.write("first");
        disk.waitUntilAWriteIsUnderWay();
        writer.write("last");
        // Has to come before the block ends, because the writer goes first and must get its text
        // to disk.
        disk.letGo();
    }
    EXPECT_EQ(folder.read("settings.json"), "last");
}

// Atomic because the test sets it while the hook may read it on the writer's thread.
std::atomic<bool> refuseRenames{false};
bool refuseRenaming(AtomicFileStep step, const std::string&) {
    // Refuses the rename alone; the earlier steps of the write still go through.
    return step != AtomicFileStep::RENAME || !refuseRenames;
}

TEST(BackgroundFileWriterTest, WhatBecameOfEachWriteIsCollectedOnTheOwnersThread) {
    for (const bool onThread : {true, false}) {
        SCOPED_TRACE(onThread ? "on its thread" : "at once");
        TemporaryFolder folder;
        eng::setAtomicFileStepHook(&refuseRenaming);
        BackgroundFileWriter writer(eng::AtomicFilePaths(folder.file("settings.json")), onThread, 64);
        writer.write("kept");
        // Keeps the two texts from being merged into one write, and lets "kept" finish before
        // renames are refused.
        writer.wait();
        refuseRenames = true;
        writer.write("refused");
        writer.wait();
        refuseRenames = false;
        // One collect covers both writes, while lastSucceeded and lastFailure speak of the refused
        // one.
        BackgroundFileWriter::Outcomes outcomes = writer.collect();
        EXPECT_EQ(outcomes.written, 1);
        EXPECT_EQ(outcomes.failed, 1);
        EXPECT_FALSE(outcomes.lastSucceeded);
        EXPECT_NE(outcomes.lastFailure.find("cannot rename over"), std::string::npos) << outcomes.lastFailure;
        EXPECT_EQ(folder.read("settings.json"), "kept");

        writer.write("again");
        writer.wait();
        outcomes = writer.collect();
        // One, not two: the collect before has already handed over the earlier outcomes.
        EXPECT_EQ(outcomes.written, 1);
        EXPECT_TRUE(outcomes.lastSucceeded);
        EXPECT_EQ(folder.read("settings.json"), "again");
        eng::setAtomicFileStepHook(nullptr);
    }
}

} // namespace
