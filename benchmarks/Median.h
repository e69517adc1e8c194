#pragma once
// The middle value of a benchmark's measurements: one slow or one lucky measurement does not move it.

#include <algorithm>
#include <vector>

// The upper middle of an even count; 0 for none.
inline double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}
