/*
 * Builds JSON text by appending to one string, with methods that return the line so that calls can
 * be chained. key writes the comma and the name that go before a value, and _first tells it
 * whether the current bracket is still empty. No stack of open brackets is kept, so the caller
 * must match each begin with its end.
 */
#include "testing/TraceLine.h"

#include <cmath>
#include <cstdio>

namespace {

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    out += '"';
}

} // namespace

void TraceLine::key(std::string_view name) {
    if (!_first) {
        _text += ',';
    }
    _first = false;
    // An empty name marks an array element, which takes a comma but no name.
    if (!name.empty()) {
        appendQuoted(_text, name);
        _text += ':';
    }
}

void TraceLine::open(char bracket) {
    _text += bracket;
    _first = true;
}

TraceLine& TraceLine::integer(std::string_view name, long long value) {
    key(name);
    _text += std::to_string(value);
    return *this;
}

TraceLine& TraceLine::boolean(std::string_view name, bool value) {
    key(name);
    _text += value ? "true" : "false";
    return *this;
}

TraceLine& TraceLine::text(std::string_view name, std::string_view value) {
    key(name);
    appendQuoted(_text, value);
    return *this;
}

TraceLine& TraceLine::null(std::string_view name) {
    key(name);
    _text += "null";
    return *this;
}

TraceLine& TraceLine::decimal(std::string_view name, double value) {
    key(name);
    // -0.00 and 0.00 are the same place; print one of them.
    const double scale = std::pow(10.0, DECIMALS);
    // With two decimals, -0.004 becomes -0.4, rounds to -0 and stays -0 after the division; that
    // equals 0, so 0.00 is printed.
    const double rounded = std::round(value * scale) / scale;
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.*f", DECIMALS, rounded == 0 ? 0.0 : rounded);
    _text += digits;
    return *this;
}

TraceLine& TraceLine::beginObject(std::string_view name) {
    key(name);
    open('{');
    return *this;
}

TraceLine& TraceLine::endObject() {
    _text += '}';
    // The object just closed is itself an entry of the level around it, so whatever follows there
    // needs a comma.
    _first = false;
    return *this;
}

TraceLine& TraceLine::beginArray(std::string_view name) {
    key(name);
    open('[');
    return *this;
}

TraceLine& TraceLine::beginElement() {
    key({});
    open('{');
    return *this;
}

TraceLine& TraceLine::endElement() { return endObject(); }

TraceLine& TraceLine::endArray() {
    _text += ']';
    _first = false;
    return *this;
}
