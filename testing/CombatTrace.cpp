/*
 * Appends one frame's kills and hurt to a trace line that the caller owns and may add more keys
 * to, turning the combat enums into short words on the way.
 */
#include "testing/CombatTrace.h"

namespace {

const char* killCauseName(_KillCause cause) {
    switch (cause) {
    case KILL_BY_JUMP:
        return "jump";
    case KILL_BY_SUPER:
        return "super";
    case KILL_BY_EAGLE:
        return "eagle";
    case KILL_BY_CLEAR:
        return "clear";
    }
    return "";
}

const char* hurtResultName(_HurtResult result) {
    switch (result) {
    case HURT_IGNORED:
        return "ignored";
    case HURT_SHIELD:
        return "shield";
    case HURT_DEATH:
        return "death";
    }
    return "";
}

} // namespace

void describeKills(TraceLine& line, const CombatRecord& record) {
    // Written even when nothing died, as an empty array, so a reader finds the key either way.
    line.beginArray("kills");
    for (const CombatRecord::Kill& kill : record.kills()) {
        line.beginElement().integer("kind", kill.kind).text("by", killCauseName(kill.by)).endElement();
    }
    line.endArray();
}

void describeHurt(TraceLine& line, const CombatRecord& record) {
    const std::optional<CombatRecord::Hurt> hurt = record.hurt();
    if (!hurt) {
        return;
    }
    line.beginObject("hurt").text("result", hurtResultName(hurt->result));
    // The type of "kind" depends on the source: a monster gives its number, a boss or the sword a
    // word, so a reader has to accept both.
    switch (hurt->source) {
    case HURT_BY_MONSTER:
        line.integer("kind", hurt->kind);
        break;
    case HURT_BY_BOSS:
        line.text("kind", "boss");
        break;
    case HURT_BY_SWORD:
        line.text("kind", "sword");
        break;
    }
    line.endObject();
}
