#include "web/LateAssets.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Audio.h"

#include <emscripten.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace web {

namespace {

constexpr const char* PLAN = "page-plan.json";
std::string planText;

// clang-format off
EM_JS(void, fetchInOrder, (const char* folder, const char* plan), {
    const assets = UTF8ToString(folder);
    const files = JSON.parse(UTF8ToString(plan)).later;
    const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");
    const fetchOne = async (file) => {
        const response = await fetch('assets/' + file.name);
        if (!response.ok) {
            throw new Error('HTTP ' + response.status);
        }
        const bytes = await response.arrayBuffer();
        if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== file.sha256) {
            throw new Error('it belongs to another build of the game; reload the page to play the new one');
        }
        const path = assets + '/' + file.name;
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, new Uint8Array(bytes));
        ccall('tavoline_web_asset_arrived', null, ['string'], [file.name]);
    };
    (async () => {
        for (const file of files) {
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
    std::ifstream in(assetsFolder + "/" + PLAN, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

void expectLateAssets(const std::string& assetsFolder) {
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
        fetchInOrder(eng::FileUtils::getAssetsRoot().c_str(), planText.c_str());
    }
}

} // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE void tavoline_web_asset_arrived(const char* name) {
    eng::FileUtils::assetArrived(name);
    eng::TextureCache::getInstance()->pictureArrived(name);
    eng::Audio::getInstance().soundArrived(name);
}
