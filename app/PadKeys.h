#pragma once
// The game-pad keys the host forwards (routePadKey, app/HostEntryRoutes.h).

inline constexpr int PAD_KEY_JUMP = 97;
inline constexpr int PAD_KEY_CALL_BOOK = 99;
