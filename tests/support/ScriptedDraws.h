#pragma once
// Draws for the run world's spawner seam (RunDraws::setSource), scripted as the rolls they should
// give (r % n + 1 for a draw r); once they run out every draw is 0, which rolls 1.

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>

namespace testsupport {

class ScriptedDraws {
public:
    // The next draws give these rolls (each 1..n).
    void rolls(std::initializer_list<int> rolls) {
        for (int roll : rolls) {
            _draws.push_back(roll - 1);
        }
    }
    std::size_t left() const { return _draws.size(); }
    void clear() { _draws.clear(); }

    // The seam's source; it reads these draws for as long as they live.
    std::function<std::int32_t()> source() {
        return [this] {
            if (_draws.empty()) {
                return 0;
            }
            const int draw = _draws.front();
            _draws.pop_front();
            return draw;
        };
    }

private:
    std::deque<int> _draws;
};

} // namespace testsupport
