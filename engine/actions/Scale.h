/*
 * Splits scaling into an interpolation owned by ScaleTo and an end value that ScaleBy derives at
 * start. ScaleBy overrides only startWithTarget(), so a change to ScaleTo::update() affects both.
 */
#pragma once
// Changes a node's scale linearly. ScaleBy multiplies the scale the node has when the action starts.

#include "engine/actions/ActionInterval.h"

namespace eng {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ~ScaleTo() override = default;

    // Protected because ScaleBy reads the start pair and overwrites the end pair at each start.
    float _startX = 1;
    float _startY = 1;
    float _endX = 1;
    float _endY = 1;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;

protected:
    ~ScaleBy() override = default;

private:
    // Kept apart from the inherited end scale, so every start multiplies the original factors and
    // not an earlier result.
    float _factorX = 1;
    float _factorY = 1;
};

} // namespace eng
