#pragma once
// The game-pad keys the host forwards (tavoline_pad_key, routePadKey in app/HostEntryRoutes.h), by the
// names of the embedding contract.

#include "platform/Embedding.h"

inline constexpr int PAD_KEY_JUMP = TAVOLINE_PAD_KEY_JUMP;
inline constexpr int PAD_KEY_CALL_BOOK = TAVOLINE_PAD_KEY_CALL_BOOK;
