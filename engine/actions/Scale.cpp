/*
 * Scales a node by interpolating x and y independently from the values captured at start. ScaleTo
 * knows its end values from init(), while ScaleBy can only work them out in startWithTarget(),
 * after which the shared update() treats both alike.
 */
#include "engine/actions/Scale.h"

#include "engine/core/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAndInit<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    _endX = scaleX;
    _endY = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    getTarget()->setScale(_startX + (_endX - _startX) * t, _startY + (_endY - _startY) * t);
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAndInit<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    _factorX = factorX;
    _factorY = factorY;
    // Does not go through ScaleTo::init(), since the end scale depends on a start scale not yet
    // known.
    return initWithDuration(duration);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start values the base call has just read. A start scale of 2 with factor 1.5 ends
    // at 3; running the action again multiplies anew, ending at 4.5.
    _endX = _startX * _factorX;
    _endY = _startY * _factorY;
}

} // namespace eng
