// Contact sheets: every baked picture and frame as a thumbnail with its name and size beneath it, so a
// person can look the whole asset tree over at a glance.
#pragma once

#include "tools/baker/art/Art.h"

#include <string>
#include <vector>

namespace baker {

struct ContactItem {
    std::string name;
    std::string note; // e.g. its size and atlas
    art::Picture thumbnail;
};

// Shrinks a picture to fit a contact sheet's cell (pictures that fit already are kept as they are).
art::Picture contactThumbnail(const art::Picture& picture);
// As many sheets as the items need, in their order.
std::vector<art::Picture> contactSheets(const std::vector<ContactItem>& items);

} // namespace baker
