/*
 * Takes the plan's later files from announcement to decoded pictures. expectLateAssets reads the
 * plan and keeps its text in planText; fetchLateAssets hands that text to a script in the page, so
 * it does nothing unless a plan was read first. Each file the script writes comes back through
 * tavoline_web_asset_arrived, which tells the engine's file, texture and audio code.
 * decodeLandedPictures then spends spare time on the pictures that have arrived.
 */
#include "web/LateAssets.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Audio.h"

#include <algorithm>
#include <emscripten.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

namespace web {

namespace {

constexpr const char* PLAN = "page-plan.json";
std::string planText;
// Whether a picture that landed waits for its decode, so the console can say when none does.
bool picturesToDecode = false;

// clang-format off
EM_JS(void, fetchInOrder, (const char* folder, const char* plan), {
    const assets = UTF8ToString(folder);
    const files = JSON.parse(UTF8ToString(plan)).later;
    const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");
    const fetchOne = async (file) => {
        const response = await fetch('assets/' + file.name);
        if (!response.ok) {
            // fetch also resolves for a reply such as 404; without this check the error page's
            // body would go on to the hash and be reported as another build's file.
            throw new Error('HTTP ' + response.status);
        }
        const bytes = await response.arrayBuffer();
        if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== file.sha256) {
            // Thrown before the write, so bytes with the wrong hash reach neither the in-memory
            // folder nor the engine.
            throw new Error('it belongs to another build of the game; reload the page to play the new one');
        }
        const path = assets + '/' + file.name;
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, new Uint8Array(bytes));
        ccall('tavoline_web_asset_arrived', null, ['string'], [file.name]);
    };
    (async () => {
        for (const file of files) {
            // Caught for each file, so a failure costs that file alone and the loop goes on to the
            // next.
            try {
                await fetchOne(file);
            } catch (error) {
                console.warn('web: cannot fetch ' + file.name + ': ' + error.message);
            }
        }
        console.log('web: every file of the game is here');
    })();
});
// clang-format on

std::string readPlan(const std::string& assetsFolder) {
    // A plan that cannot be opened reads as empty text, which the caller's parse then turns down.
    std::ifstream in(assetsFolder + "/" + PLAN, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

void expectLateAssets(const std::string& assetsFolder) {
    // With exceptions off, broken text gives a discarded value, which is_object() rejects below.
    const nlohmann::json plan = nlohmann::json::parse(readPlan(assetsFolder), nullptr, false);
    if (!plan.is_object() || !plan.contains("later") || !plan["later"].is_array()) {
        eng::logWarning("web: no page plan in %s/%s: every file is expected among the preloaded ones",
                        assetsFolder.c_str(), PLAN);
        return;
    }
    for (const nlohmann::json& file : plan["later"]) {
        const std::string name = file.value("name", "");
        if (name.empty()) {
            continue;
        }
        // Both sizes mark a picture, announced with its dimensions; an entry with a width alone
        // goes to FileUtils like any other file.
        if (file.contains("width") && file.contains("height")) {
            eng::TextureCache::getInstance()->expectPicture(
                name, {file.value("width", 0), file.value("height", 0)});
        } else {
            eng::FileUtils::expectAsset(name);
        }
    }
    planText = plan.dump();
}

void fetchLateAssets() {
    if (!planText.empty()) {
        // The script copies both strings before its first await, so the pointers need to last only
        // for this call.
        fetchInOrder(eng::FileUtils::getAssetsRoot().c_str(), planText.c_str());
    }
}

void decodeLandedPictures(double untilMs) {
    eng::TextureCache* cache = eng::TextureCache::getInstance();
    // The clock is read between slices, so a slice may overrun: with untilMs at 100, a 4 ms slice
    // begun at 99 ends at 103.
    while (emscripten_get_now() < untilMs) {
        if (!cache->decodeArrivedSlice()) {
            // Reading the flag clears it, so the line is logged once when the work runs out, not
            // on every idle frame after.
            if (std::exchange(picturesToDecode, false)) {
                eng::logInfo("web: every picture that has come is decoded");
            }
            return;
        }
        picturesToDecode = true;
    }
}

} // namespace web

// The script calls this after writing the file, so its bytes are already in place. The name goes
// to all three receivers, whatever kind of file it is.
extern "C" EMSCRIPTEN_KEEPALIVE void tavoline_web_asset_arrived(const char* name) {
    eng::FileUtils::assetArrived(name);
    eng::TextureCache::getInstance()->pictureArrived(name);
    eng::Audio::getInstance().soundArrived(name);
}

// For the browser test's figures, once every file has come: decodes each later picture whole and then a
// slice at a time, and gives as JSON, a picture each, the whole decode's milliseconds, the longest
// slice's, the slices and whether both gave the same pixels.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tavoline_web_time_decodes() {
    // Static, so the returned pointer outlives the call; the next call overwrites the text.
    static std::string timings;
    nlohmann::json pictures = nlohmann::json::array();
    const std::shared_ptr<const eng::ImageLoader> loader = eng::ImageLoader::installed();
    const nlohmann::json plan = nlohmann::json::parse(web::planText, nullptr, false);
    for (const nlohmann::json& file : plan.is_object() ? plan["later"] : nlohmann::json::array()) {
        const std::string name = file.value("name", "");
        const std::optional<std::string> bytes = eng::FileUtils::readAsset(name);
        if (!loader || !file.contains("width") || !bytes) {
            continue;
        }
        double started = emscripten_get_now();
        const std::optional<eng::Image> whole = loader->decode(*bytes);
        const double wholeMs = emscripten_get_now() - started;
        double longestSliceMs = 0;
        int slices = 0;
        std::optional<eng::Image> sliced;
        if (std::unique_ptr<eng::SlicedDecode> decode = loader->decodeInSlices(*bytes)) {
            // The call that returns true is counted too: false, false, true makes 3 slices.
            for (bool done = false; !done; ++slices) {
                started = emscripten_get_now();
                done = decode->decodeMore();
                longestSliceMs = std::max(longestSliceMs, emscripten_get_now() - started);
            }
            sliced = decode->takePicture();
        }
        // samePixels is also false when either decode gave no picture; without a sliced decode,
        // slices stays 0.
        pictures.push_back(
            {{"name", name},
             {"wholeMs", wholeMs},
             {"longestSliceMs", longestSliceMs},
             {"slices", slices},
             {"samePixels", whole && sliced && whole->width == sliced->width &&
                                whole->height == sliced->height && whole->rgba == sliced->rgba}});
    }
    timings = pictures.dump();
    return timings.c_str();
}
