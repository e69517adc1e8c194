#pragma once
// The per-frame trace of a headless run: one JSON object a line, for the frame just run. Every line has
// "frame", "scene" (a short name of the running scene: "cover", "intro", "loading", "run", "shop",
// "help", "rank", "transition" for the fade into a run, "none" before the first scene, "other" for a scene
// the trace does not know) and "focus" (the name of the button with the keyboard and pad focus, or null:
// eng::Focusable::getFocusName, which tells a screen's buttons apart where their tags do not).
// A front-end scene adds the saved data it shows: coins, shields, callBooks, feathers, starts (the start
// count). A run adds its world's state:
//   score, stage, scenery, speed, hero {x, y, state, protected}, invincible, killCount, killKind,
//   killIcons {first, second, third} (shown), kills [{kind, by}] (what died this frame), hurt {result,
//   kind} (only on the frame of a hurt), monsters [{kind, x, y}], shells (how many are in flight),
//   bosses [{kind, hp, total, x, y, show}] (each boss that exists: "cabrite", "dragon" or "princess", its
//   hit points of its total, whether it is on show or dying), eagle (the call book's eagle flies), coins
//   (saved), runCoins, paused, dialog (the one on show, or ""), progress (the HUD's percent), bossHp (the
//   boss bar's fill, null while hidden).
// Enumerations are their integers, positions design units with TraceLine::DECIMALS decimals.

#include <cstdint>
#include <string>

// The line of the frame the director ran last, numbered `frame`; without the newline.
std::string describeFrame(std::uint64_t frame);
