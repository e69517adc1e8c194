#pragma once
// The bot's answers as the runner's input events: the runner delivers them as it delivers a script's, and
// records them with them, so a bot's run replays as a script.

#include "bot/BotAnswer.h"
#include "desktop/InputScript.h"

namespace desktop {

ScriptedEvent scriptedEventOf(const bot::BotAnswer& answer);

} // namespace desktop
