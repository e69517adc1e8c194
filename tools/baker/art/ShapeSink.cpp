#include "tools/baker/art/ShapeSink.h"

#include <cassert>

namespace art {

void ShapeSink::save() { _saved.push_back(_matrix); }

void ShapeSink::restore() {
    assert(!_saved.empty() && "ShapeSink::restore without a matching save");
    _matrix = _saved.back();
    _saved.pop_back();
}

void ShapeSink::translate(float x, float y) { transform(Affine::translation(x, y)); }
void ShapeSink::rotate(float radians) { transform(Affine::rotation(radians)); }
void ShapeSink::scale(float sx, float sy) { transform(Affine::scaling(sx, sy)); }
void ShapeSink::transform(const Affine& m) { _matrix = _matrix * m; }

void ShapeSink::stroke(const Path& path, float width, const Paint& paint) {
    fill(path.stroked(width), paint);
}

void ShapeSink::outlined(const Path& path, const Paint& paint, float outlineWidth, Color outline) {
    // Half the stroke lies under the fill, so the rim shows outlineWidth wide outside the shape.
    stroke(path, outlineWidth * 2, outline);
    fill(path, paint);
}

} // namespace art
