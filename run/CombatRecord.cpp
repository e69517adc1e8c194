/*
 * Stamps the kills and the hurt with a frame number: both writers first drop what an older frame
 * left, and both readers compare the stamp, so old data reads as empty before anything erases it.
 */
#include "run/CombatRecord.h"

#include "engine/core/Director.h"

// More kills than one frame ever has: a screen clear kills what the field holds.
constexpr std::size_t KILLS_IN_A_FRAME = 64;

CombatRecord::CombatRecord() { _kills.reserve(KILLS_IN_A_FRAME); }

void CombatRecord::addKill(const Kill& kill) {
    startWritingFrame();
    _kills.push_back(kill);
}

void CombatRecord::setHurt(const Hurt& hurt) {
    startWritingFrame();
    _hurt = hurt;
}

std::span<const CombatRecord::Kill> CombatRecord::kills() const {
    return isCurrent() ? std::span<const Kill>(_kills) : std::span<const Kill>();
}

std::optional<CombatRecord::Hurt> CombatRecord::hurt() const { return isCurrent() ? _hurt : std::nullopt; }

bool CombatRecord::isCurrent() const {
    const eng::Director* director = eng::Director::existing();
    return director != nullptr && director->getFrameCount() == _frame;
}

void CombatRecord::startWritingFrame() {
    const eng::Director* director = eng::Director::existing();
    const std::uint64_t frame = director != nullptr ? director->getFrameOfEffect() : 0;
    // The first write of a frame clears and stamps, later ones return here and add to it. Without
    // a director the number is 0, the initial stamp, so writes pile up unread.
    if (frame == _frame) {
        return;
    }
    _frame = frame;
    _kills.clear();
    _hurt.reset();
}
