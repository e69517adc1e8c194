#pragma once
// Runs its parts together, all started at once; it lasts as long as its longest part.

#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

#include <initializer_list>
#include <vector>

namespace eng {

class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> parts);
    static Spawn* create(const std::vector<FiniteTimeAction*>& parts);
    bool init(const std::vector<FiniteTimeAction*>& parts);

    void startWithTarget(Node* target) override;
    // Steps every part still running; the leftover is what the last part to finish left.
    float step(float dt) override;
    void stop() override;

protected:
    ~Spawn() override = default;

private:
    std::vector<RefPtr<FiniteTimeAction>> _parts;
};

} // namespace eng
