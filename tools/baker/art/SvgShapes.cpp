/*
 * Builds the document as text, piece by piece. Each fill appends its markup to one shared body
 * string, and a gradient paint puts its own element there just before the path that refers to it.
 * Points are written untransformed, with the transform current at the time of the fill as an
 * attribute. The header and closing tag are added only when the document is asked for, so fills
 * may continue afterwards.
 */
#include "tools/baker/art/SvgShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

namespace {

// Short and locale-free: at most three decimals, no trailing zeros.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    std::string out = text;
    // "%.3f" prints a decimal point, so only decimals are trimmed: 10 goes from "10.000" to "10."
    // and then "10".
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') {
        out.pop_back();
    }
    // A tiny negative such as -0.0004 prints as "-0.000" and is trimmed to "-0".
    return out == "-0" ? "0" : out;
}

std::string hexColor(Color color) {
    // Clamping keeps each channel to two hex digits, which the eight-byte buffer relies on; 0.5
    // gives 128, written "80". Alpha is left to the callers.
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

std::string pathData(const Path& path) {
    std::string data;
    for (const Contour& contour : path.contours()) {
        // A path with no points at all thus gives an empty string, which fillShape takes as
        // nothing to draw.
        if (contour.points.empty()) {
            continue;
        }
        // After the move, further pairs are straight lines.
        data += 'M';
        for (const Vec2& point : contour.points) {
            data += number(point.x) + ',' + number(point.y) + ' ';
        }
        data += 'Z';
    }
    return data;
}

std::string matrixAttribute(const Affine& m) {
    return "matrix(" + number(m.a) + ' ' + number(m.b) + ' ' + number(m.c) + ' ' + number(m.d) + ' ' +
           number(m.e) + ' ' + number(m.f) + ')';
}

} // namespace

SvgShapes::SvgShapes(int width, int height) : _width(width), _height(height) {}

std::string SvgShapes::gradient(const Paint& paint) {
    // The counter is never reset, so ids stay unique within the document, starting at g1.
    const std::string id = "g" + std::to_string(++_gradients);
    std::string element;
    if (paint.kind() == Paint::Kind::LINEAR) {
        // With userSpaceOnUse the ends are read in the path's own coordinates, so its transform
        // moves the gradient along with the shape.
        element = "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
                  number(paint.start().x) + "\" y1=\"" + number(paint.start().y) + "\" x2=\"" +
                  number(paint.end().x) + "\" y2=\"" + number(paint.end().y) + "\">";
    } else {
        element = "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" +
                  number(paint.start().x) + "\" cy=\"" + number(paint.start().y) + "\" r=\"" +
                  number(paint.radius()) + "\">";
    }
    for (const GradientStop& stop : paint.stops()) {
        element += "<stop offset=\"" + number(stop.offset) + "\" stop-color=\"" + hexColor(stop.color) + '"';
        if (stop.color.a < 1) {
            element += " stop-opacity=\"" + number(stop.color.a) + '"';
        }
        element += "/>";
    }
    element += paint.kind() == Paint::Kind::LINEAR ? "</linearGradient>\n" : "</radialGradient>\n";
    _body += element;
    return "url(#" + id + ")";
}

void SvgShapes::fillShape(const Path& path, const Paint& paint, FillRule rule) {
    const std::string data = pathData(path);
    // Leaving before gradient() runs keeps an unused gradient out of the body.
    if (data.empty()) {
        return;
    }
    std::string fill;
    if (paint.isSolid()) {
        fill = "fill=\"" + hexColor(paint.solidColor()) + '"';
        if (paint.solidColor().a < 1) {
            fill += " fill-opacity=\"" + number(paint.solidColor().a) + '"';
        }
    } else {
        fill = "fill=\"" + gradient(paint) + '"';
    }
    // SVG fills by the nonzero rule unless told otherwise, so only even-odd is written.
    _body += "<path transform=\"" + matrixAttribute(matrix()) + "\" " + fill +
             (rule == FillRule::EVEN_ODD ? " fill-rule=\"evenodd\"" : "") + " d=\"" + data + "\"/>\n";
}

std::string SvgShapes::document() const {
    const std::string w = std::to_string(_width);
    const std::string h = std::to_string(_height);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + ' ' + h + "\">\n" + _body + "</svg>\n";
}

} // namespace art
