#pragma once
// The files the page fetches after its first frame (the bake's page plan, "page-plan.json" among the
// preloaded assets): the music loops, the intro, the help pages, the second scenery and the bosses. They
// are named to the engine as on their way before the game starts, so a scene that asks for one early is
// laid out as it will be (engine/core/FileUtils.h), and fetched one after another once the first frame
// is drawn. Each file must have the SHA-256 the plan gives it: one of another build (a server updated
// meanwhile) is refused with a console line, and the game goes on without it.

#include <string>

namespace web {

// Reads the plan from the assets folder; a missing or broken plan is logged and nothing is awaited.
void expectLateAssets(const std::string& assetsFolder);
// Starts fetching them; call once the first frame is drawn.
void fetchLateAssets();

} // namespace web
