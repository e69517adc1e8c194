#pragma once
// One JSON object on one line, written key by key in the order the caller gives, with positions in a
// fixed number of decimals, so two traces of the same run compare byte for byte.

#include <string>
#include <string_view>

class TraceLine {
public:
    static constexpr int DECIMALS = 2;

    TraceLine& integer(std::string_view key, long long value);
    TraceLine& boolean(std::string_view key, bool value);
    TraceLine& text(std::string_view key, std::string_view value);
    // A value that is not known.
    TraceLine& null(std::string_view key);
    // A position or a speed, in DECIMALS decimals.
    TraceLine& decimal(std::string_view key, double value);

    // Nested objects and arrays: each begin is closed by its end; an array's elements are objects.
    TraceLine& beginObject(std::string_view key);
    TraceLine& endObject();
    TraceLine& beginArray(std::string_view key);
    TraceLine& beginElement();
    TraceLine& endElement();
    TraceLine& endArray();

    // The whole line, without the newline.
    std::string str() const { return _text + "}"; }

private:
    void key(std::string_view name);
    void open(char bracket);

    std::string _text = "{";
    bool _first = true;
};
