#pragma once
// How well the headless runner's bot plays: how late it reacts to what it sees, how far off it judges
// where things are, how late its taps may slip and how near a button's middle it taps. The rhythm player
// is the yardstick the others are measured against: it only taps on a fixed beat, blind to the field.

#include <optional>
#include <string_view>

namespace bot {

enum class BotSkill { NOVICE, GOOD, EXPERT, RHYTHM };

struct SkillTraits {
    // From a frame seen to the first frame its answer can reach the game.
    int reactionFrames = 0;
    // The spread of the error in how far off it sees each thing on the field, in design units; each thing
    // keeps its own error while it is in sight.
    float misjudgement = 0;
    // A tap goes out up to this many frames later than meant (never earlier).
    int slipFrames = 0;
    // How far from a button's middle a tap lands, as a share of the way to its edge.
    float tapScatter = 0;
};

SkillTraits traitsOf(BotSkill skill);

// The rhythm player taps once every RHYTHM_FRAMES frames of play, whatever comes.
inline constexpr int RHYTHM_FRAMES = 60;

// "novice", "good", "expert" or "rhythm".
std::optional<BotSkill> parseBotSkill(std::string_view name);

} // namespace bot
