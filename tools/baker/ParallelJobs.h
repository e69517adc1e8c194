// Runs independent jobs on every core. Each job writes only its own outputs, so the order they finish in
// never shows in what is baked; a job's failure is its exception's message, reported in the jobs' order.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace baker {

std::vector<std::string> runInParallel(const std::vector<std::function<void()>>& jobs);

} // namespace baker
