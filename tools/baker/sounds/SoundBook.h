// Every sound the game plays, by name: the effects and the music loops, encoded by the name's extension.
#pragma once

#include <string>
#include <vector>

namespace baker {

std::vector<std::string> soundNames();
// The bytes of the whole file; throws std::runtime_error for a name it does not know.
std::string bakeSound(const std::string& name);

} // namespace baker
