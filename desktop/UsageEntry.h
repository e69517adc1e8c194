#pragma once
// One line of --help: what is typed (an option, a script line, a key) and what it does. The tables the
// runner accepts these from hand them out, so --help lists exactly what the runner accepts.

#include <string>
#include <vector>

namespace desktop {

struct UsageEntry {
    std::string left;
    std::string meaning;
};

using UsageEntries = std::vector<UsageEntry>;

} // namespace desktop
