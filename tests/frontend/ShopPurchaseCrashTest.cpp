// A game killed at any moment while the shop sells must leave every purchase it finished stored, and the
// one in hand stored whole or not at all: the stored balance always pays for the stored shields exactly.

#include "data/EncrytionUtil.h"
#include "engine/services/SettingsStore.h"
#include "frontend/CoverScene.h"
#include "frontend/ShopScene.h"
#include "tests/frontend/FrontEndTest.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int KILLS = 30;
constexpr unsigned SEED = 20240611;

// A child that cannot report has lost its parent: it has nothing left to do.
void reportByte(int pipe, char byte) {
    if (::write(pipe, &byte, 1) != 1) {
        ::_exit(1);
    }
}

struct Stored {
    int coins;
    int shields;
};

class ShopPurchaseCrashTest : public testsupport::FrontEndTest {
protected:
    // The game runs only in the children this test forks and kills.
    void SetUp() override { _host.provideEveryGameMethod(); }
    void TearDown() override {}

    // In the child: into the shop, one byte on `report` when it is open, then shields bought one by one,
    // a byte after each purchase has come back, until the coins run out.
    [[noreturn]] void buyShieldsForever(int report) {
        startGame();
        press(CoverScene::SHOP_TAG);
        reportByte(report, 'r');
        while (saved().getCoin() >= static_cast<int>(ShopScene::SHIELD_PRICE)) {
            press(ShopScene::SHIELD_BUY_TAG);
            reportByte(report, 'p');
        }
        ::_exit(0);
    }

    Stored stored() const {
        eng::SettingsStore disk;
        disk.open(data().path());
        if (!disk.hasKey("coin")) {
            return {SpriteData::NEW_PLAYER_COINS, 0};
        }
        return {EncrytionUtil::decrytInt(disk.getStringForKey("coin")),
                EncrytionUtil::decrytInt(disk.getStringForKey("shellNumber"))};
    }
};

int bytesWaiting(int pipe, char wanted) {
    int count = 0;
    char byte = 0;
    while (::read(pipe, &byte, 1) == 1) {
        count += byte == wanted ? 1 : 0;
    }
    return count;
}

TEST_F(ShopPurchaseCrashTest, AKillAtAnyMomentKeepsEveryFinishedPurchaseAndNoHalfOne) {
    std::mt19937 random(SEED);
    std::uniform_int_distribution<int> delay(0, 40000);
    int killsAfterPurchases = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill) + " (seed " + std::to_string(SEED) + ")");
        const Stored before = stored();
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) {
            ::close(report[0]);
            buyShieldsForever(report[1]);
        }
        ::close(report[1]);
        char ready = 0;
        ASSERT_EQ(::read(report[0], &ready, 1), 1) << "the child never opened the shop";
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::fcntl(report[0], F_SETFL, O_NONBLOCK);
        const int finished = bytesWaiting(report[0], 'p');
        ::close(report[0]);

        const Stored after = stored();
        EXPECT_EQ(after.coins + after.shields * static_cast<int>(ShopScene::SHIELD_PRICE),
                  SpriteData::NEW_PLAYER_COINS)
            << "a purchase stored in halves: " << after.coins << " coins, " << after.shields << " shields";
        EXPECT_GE(after.shields, before.shields + finished) << "a finished purchase was lost";
        EXPECT_LE(after.shields, before.shields + finished + 1);
        killsAfterPurchases += finished > 0 ? 1 : 0;
    }
    EXPECT_GT(killsAfterPurchases, 0) << "no kill came after a purchase: the test proved little";
}

} // namespace
