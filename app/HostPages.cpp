// Where a host that has no pages of its own shows the game's host pages: on whatever screen runs.

#include "app/RunningScene.h"
#include "engine/core/Log.h"
#include "platform/Embedding.h"
#include "promo/HostPagePanel.h"

#include <optional>

namespace {

std::optional<_HostPage> hostPage(int page) {
    switch (page) {
    case TAVOLINE_PAGE_PROMOTION:
        return HOST_PAGE_PROMOTION;
    case TAVOLINE_PAGE_PRIVACY:
        return HOST_PAGE_PRIVACY;
    case TAVOLINE_PAGE_AGREEMENT:
        return HOST_PAGE_AGREEMENT;
    default:
        return std::nullopt;
    }
}

} // namespace

extern "C" void tavoline_show_host_page(int page) {
    const std::optional<_HostPage> shown = hostPage(page);
    if (!shown) {
        eng::logWarning("embedding: tavoline_show_host_page with unknown page %d", page);
        return;
    }
    HostPagePanel::showOn(RunningScene::get(), *shown);
}
