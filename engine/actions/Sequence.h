#pragma once
// Runs its parts one after another. Each part starts (takes its start values from the target) in the step
// that reaches it, and gets what the part before it left of that step, so parts meet on exact frame
// boundaries and instants between them happen in the frame the previous part ends.

#include "engine/actions/ActionInterval.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/RefPtr.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

namespace eng {

class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> parts);
    static Sequence* create(std::span<FiniteTimeAction* const> parts);
    bool init(std::span<FiniteTimeAction* const> parts);

    void startWithTarget(Node* target) override;
    float step(float dt) override;
    void stop() override;

protected:
    ~Sequence() override = default;

private:
    std::vector<RefPtr<FiniteTimeAction>, PoolAllocator<RefPtr<FiniteTimeAction>>> _parts;
    std::size_t _current = 0;     // the part that runs now; _parts.size() when all are done
    bool _currentStarted = false; // whether the current part has been started in this run
};

} // namespace eng
