#pragma once
// The files the page fetches after its first frame (the bake's page plan, "page-plan.json" among the
// preloaded assets): the music loops, the intro, the help pages, the second scenery and the bosses. They
// are named to the engine as on their way before the game starts, so a scene that asks for one early is
// laid out as it will be (engine/core/FileUtils.h), and fetched one after another once the first frame
// is drawn. Each file must have the SHA-256 the plan gives it: one of another build (a server updated
// meanwhile) is refused with a console line, and the game goes on without it. A page has no worker
// threads, so a picture that lands is decoded a slice at a time in the frames' spare time, and the frame
// that first draws it finds its pixels ready (a large atlas decoded whole would hold that frame up).

#include <string>

namespace web {

// Reads the plan from the assets folder; a missing or broken plan is logged and nothing is awaited.
void expectLateAssets(const std::string& assetsFolder);
// Starts fetching them; call once the first frame is drawn.
void fetchLateAssets();
// Decodes slices of the pictures that have landed until `untilMs` (emscripten_get_now()'s clock) or none is
// left; call after each frame. The console says when every picture fetched so far is decoded.
void decodeLandedPictures(double untilMs);

} // namespace web
