#pragma once
// Runs its parts together, all started at once; it lasts as long as its longest part.

#include "engine/actions/ActionInterval.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/RefPtr.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace eng {

class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> parts);
    static Spawn* create(std::span<FiniteTimeAction* const> parts);
    bool init(std::span<FiniteTimeAction* const> parts);

    void startWithTarget(Node* target) override;
    // Steps every part still running; the leftover is what the last part to finish left.
    float step(float dt) override;
    void stop() override;

protected:
    ~Spawn() override = default;

private:
    std::vector<RefPtr<FiniteTimeAction>, PoolAllocator<RefPtr<FiniteTimeAction>>> _parts;
};

} // namespace eng
