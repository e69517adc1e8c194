#pragma once
// The fixture of saved-data tests: a fixed local date, 2024-06-11, and everything the saved data touches
// put back after each case: the instance, the settings store, the clock and the scrambling key.

#include "data/EncrytionUtil.h"
#include "data/SpriteData.h"
#include "engine/core/Clock.h"
#include "engine/services/SettingsStore.h"
#include "tests/support/FixedDate.h"

#include <gtest/gtest.h>

namespace testsupport {

class SavedDataTest : public ::testing::Test {
protected:
    void SetUp() override { fixLocalDate(2024, 6, 11); }
    void TearDown() override {
        SpriteData::purge();
        store().purge();
        eng::Clock::unfix();
        EncrytionUtil::chooseKey("");
    }

    static eng::SettingsStore& store() { return eng::SettingsStore::getInstance(); }
};

} // namespace testsupport
