// The score step of every frame: the grace period after a hurt, the frame counter, and every 6th frame
// one point with the achievements it may reach.

#include "run/MainLayer.h"

namespace {
constexpr unsigned GRACE_FRAMES = 90;
constexpr unsigned FRAMES_PER_POINT = 6;
// Score marks are only tested for players whose best is not beyond the highest mark.
constexpr int HIGHEST_MARKED_BEST = 10000;
} // namespace

void MainLayer::scoreCount() {
    if (_isInvincible && ++_invincibleFrames >= GRACE_FRAMES) {
        _isInvincible = false;
        _invincibleFrames = 0;
    }
    if (++_frameCount % FRAMES_PER_POINT != 0) {
        return;
    }
    ++_score;

    if (_score > static_cast<unsigned>(_highScore) && _highScore != 0 && !_isNewRecordShown) {
        showArchive(20, "gameIcon/archiveNewRecord.png");
        _isNewRecordShown = true;
    }
    if (_highScore <= HIGHEST_MARKED_BEST) {
        struct ScoreMark {
            unsigned score;
            int coins;
            const char* icon;
            bool MainLayer::*shown;
        };
        static constexpr ScoreMark MARKS[] = {
            {500, 10, "gameIcon/archive500.png", &MainLayer::_isArchive500},
            {1000, 10, "gameIcon/archive1000.png", &MainLayer::_isArchive1000},
            {2500, 20, "gameIcon/archive2500.png", &MainLayer::_isArchive2500},
            {5000, 20, "gameIcon/archive5000.png", &MainLayer::_isArchive5000},
            {7500, 30, "gameIcon/archive7500.png", &MainLayer::_isArchive7500},
            {10000, 30, "gameIcon/archive10000.png", &MainLayer::_isArchive10000},
        };
        for (const ScoreMark& mark : MARKS) {
            if (_score >= mark.score && _highScore < static_cast<int>(mark.score) && !(this->*mark.shown)) {
                showArchive(mark.coins, mark.icon);
                this->*mark.shown = true;
            }
        }
    }
    if (_controlLayer) {
        _controlLayer->setScore(static_cast<int>(_score));
    }
}
