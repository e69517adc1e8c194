/*
 * Turns a loadout text into item counts, cutting it at the commas and rejecting the whole text at
 * the first bad item.
 */
#include "desktop/BotGoals.h"

#include "desktop/ParseNumber.h"

namespace desktop {

std::optional<Loadout> parseLoadout(std::string_view text) {
    Loadout loadout;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        // A comma at the very end leaves nothing to read, so "books=1," passes, while
        // "books=1,,feathers=1" fails on its empty item.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view name = item.substr(0, equals);
        int* count = name == "shields"    ? &loadout.shields
                     : name == "books"    ? &loadout.callBooks
                     : name == "feathers" ? &loadout.feathers
                                          : nullptr;
        // The null test comes first because the other two use count.
        if (count == nullptr || !parseNumber(item.substr(equals + 1), *count) || *count < 0) {
            return std::nullopt;
        }
    }
    return loadout;
}

} // namespace desktop
