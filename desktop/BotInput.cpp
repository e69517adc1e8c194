/*
 * Turns one bot answer into one runner event, copying its frame and translating its kind.
 */
#include "desktop/BotInput.h"

namespace desktop {

ScriptedEvent scriptedEventOf(const bot::BotAnswer& answer) {
    using Kind = bot::BotAnswer::Kind;
    ScriptedEvent event;
    event.frame = answer.frame;
    // KEY stands for the three key answers; a tap replaces it and is the only answer that fills in
    // a position.
    event.kind = ScriptedEvent::Kind::KEY;
    switch (answer.kind) {
    case Kind::TAP:
        event.kind = ScriptedEvent::Kind::TAP;
        event.position = answer.position;
        break;
    case Kind::JUMP_KEY:
        event.key = ScriptedKey::JUMP;
        break;
    case Kind::CALL_BOOK_KEY:
        event.key = ScriptedKey::CALL_BOOK;
        break;
    case Kind::BACK_KEY:
        event.key = ScriptedKey::BACK;
        break;
    }
    return event;
}

} // namespace desktop
