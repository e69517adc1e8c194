/*
 * Keeps drawing functions in an ordered map, so the names come out sorted and a picture is drawn
 * afresh on each request rather than stored.
 */
#include "tools/baker/ui/PictureBook.h"

#include <cassert>

namespace baker::ui {

void PictureBook::add(const std::string& name, Draw draw) {
    // The emplace stands outside the assert so that it still runs when NDEBUG removes the check; a
    // repeated name keeps its first function.
    [[maybe_unused]] const bool added = _drawings.emplace(name, std::move(draw)).second;
    assert(added && "a picture name is drawn by two UI drawing modules");
}

std::vector<std::string> PictureBook::names() const {
    std::vector<std::string> result;
    for (const auto& [name, draw] : _drawings) {
        result.push_back(name);
    }
    return result;
}

art::Picture PictureBook::draw(const std::string& name) const {
    auto found = _drawings.find(name);
    return found == _drawings.end() ? art::Picture{} : found->second();
}

} // namespace baker::ui
