/*
 * Turns a skill's name into a BotSkill, and a BotSkill into its four numbers.
 */
#include "bot/BotSkill.h"

namespace bot {

// Each row fills SkillTraits by position, so the rows must follow any change in the order of its
// fields.
SkillTraits traitsOf(BotSkill skill) {
    switch (skill) {
    case BotSkill::NOVICE:
        return {18, 24, 3, 0.8f}; // 300 ms
    case BotSkill::GOOD:
        return {12, 10, 2, 0.6f}; // 200 ms
    case BotSkill::EXPERT:
        return {7, 3, 0, 0.3f}; // about 120 ms
    case BotSkill::RHYTHM:
        return {18, 0, 0, 0.8f}; // only its dialogs' taps react
    }
    return {};
}

// The match is exact, case included; any other name, an empty one too, gives nullopt.
std::optional<BotSkill> parseBotSkill(std::string_view name) {
    if (name == "novice") {
        return BotSkill::NOVICE;
    }
    if (name == "good") {
        return BotSkill::GOOD;
    }
    if (name == "expert") {
        return BotSkill::EXPERT;
    }
    if (name == "rhythm") {
        return BotSkill::RHYTHM;
    }
    return std::nullopt;
}

} // namespace bot
