#pragma once
// One finger (or the mouse) on the screen, in design units with the origin at the bottom left.

#include "engine/core/Geometry.h"

namespace eng {

class Touch {
public:
    Touch(int id, Vec2 location)
        : _id(id), _location(location), _previousLocation(location), _startLocation(location) {}

    int getId() const { return _id; }
    Vec2 getLocation() const { return _location; }
    // Where the touch was at its previous event (its start for the first one).
    Vec2 getPreviousLocation() const { return _previousLocation; }
    Vec2 getStartLocation() const { return _startLocation; }
    Vec2 getDelta() const { return _location - _previousLocation; }

    void moveTo(Vec2 location) {
        _previousLocation = _location;
        _location = location;
    }

private:
    int _id;
    Vec2 _location;
    Vec2 _previousLocation;
    Vec2 _startLocation;
};

} // namespace eng
