#include "engine/services/SettingsFileReader.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <optional>

namespace eng {

namespace {

using Json = nlohmann::json;

// A damaged file costs one resumption per damaged place; a file with more than this many is noise, and
// reading it to its end could take a time that grows with the square of its size.
constexpr int MAX_RESUMPTIONS = 64;

constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Where a JSON string that opens at `at` closes: the index just past its closing quote, or nothing when it
// breaks off or holds a raw control character (a line break, a zero byte), as a string cut or damaged does.
std::optional<std::size_t> stringEnd(std::string_view text, std::size_t at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"') {
            return i + 1;
        }
        if (c < 0x20) {
            return std::nullopt;
        }
        if (c == '\\') {
            ++i;
        }
    }
    return std::nullopt;
}

// Where a list or object that opens at `at` closes, strings and nesting followed; nothing when it does not.
std::optional<std::size_t> containerEnd(std::string_view text, std::size_t at) {
    std::string closers;
    for (std::size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::optional<std::size_t> end = stringEnd(text, i);
            if (!end) {
                return std::nullopt;
            }
            i = *end - 1;
        } else if (c == '[' || c == '{') {
            closers.push_back(c == '[' ? ']' : '}');
        } else if (c == ']' || c == '}') {
            if (closers.empty() || closers.back() != c) {
                return std::nullopt;
            }
            closers.pop_back();
            if (closers.empty()) {
                return i + 1;
            }
        }
    }
    return std::nullopt;
}

bool endsScalar(char c) {
    return isBlank(c) || c == ',' || c == '}' || c == ']' || c == '{' || c == '[' || c == '"';
}

// Reads the settings object entry by entry: a key, its value, the ',' or '}' after it. Each value is
// parsed on its own by the JSON library, so damage costs the entry it is in: the reader resumes at the
// next place that looks like the start of an entry (a key in quotes followed by ':', at the start of a
// line or after a ',' or '{'), which in the store's own layout, one entry a line, is the next line.
class SalvagingReader {
public:
    SalvagingReader(std::string_view text, SettingsFileContent& content) : _text(text), _content(content) {}

    void read() {
        if (_text.starts_with(UTF8_BYTE_ORDER_MARK)) {
            _at = UTF8_BYTE_ORDER_MARK.size();
        }
        skipBlanks();
        if (_at < _text.size() && _text[_at] == '{') {
            ++_at;
            readEntries();
            return;
        }
        const std::size_t start = _at;
        if (!resumeFrom(start)) {
            problem("the text is not a settings object");
            return;
        }
        problem("the text does not open a settings object at byte " + std::to_string(start) +
                "; reading goes on at byte " + std::to_string(_at));
        readEntries();
    }

private:
    void readEntries() {
        bool afterComma = false;
        for (;;) {
            skipBlanks();
            if (_at >= _text.size()) {
                breaksOff();
                return;
            }
            if (_text[_at] == '}') {
                if (afterComma) {
                    problem("a ',' stands before the closing brace at byte " + std::to_string(_at));
                }
                confirm();
                ++_at;
                if (!goesOnAfterTheObject()) {
                    return;
                }
                afterComma = false;
                continue;
            }
            const std::size_t entryStart = _at;
            if (!readEntry()) {
                if (!resumeAfter(entryStart)) {
                    return;
                }
                afterComma = false;
                continue;
            }
            afterComma = _at < _text.size() && _text[_at] == ',';
            if (afterComma) {
                ++_at;
            }
        }
    }

    // One entry, up to the ',' or '}' after it (left for the caller); false where it is damaged.
    bool readEntry() {
        if (_text[_at] != '"') {
            return malformed("no key in quotes");
        }
        const std::optional<std::size_t> keyEnd = stringEnd(_text, _at);
        const Json key = keyEnd ? parsed(_at, *keyEnd) : Json(Json::value_t::discarded);
        if (!key.is_string()) {
            return malformed("a key that is not whole, valid text");
        }
        _at = *keyEnd;
        skipBlanks();
        if (_at >= _text.size() || _text[_at] != ':') {
            return malformed("no ':' after the key \"" + key.get<std::string>() + "\"");
        }
        ++_at;
        // The key is whole: the number before it was too.
        confirm();
        _key = key.get<std::string>();
        skipBlanks();
        const std::size_t valueStart = _at;
        const std::optional<std::size_t> valueEnd = valueEndAt(valueStart);
        if (!valueEnd) {
            return malformedValue(valueStart);
        }
        const Json value = parsed(valueStart, *valueEnd);
        if (value.is_discarded()) {
            return malformedValue(valueStart);
        }
        _at = *valueEnd;
        take(value);
        skipBlanks();
        if (_at >= _text.size()) {
            return true; // readEntries() reports the break
        }
        if (_text[_at] != ',' && _text[_at] != '}') {
            return malformed("neither ',' nor '}' after the value of \"" + _key + "\"");
        }
        return true;
    }

    std::optional<std::size_t> valueEndAt(std::size_t at) const {
        if (at >= _text.size()) {
            return std::nullopt;
        }
        if (_text[at] == '"') {
            return stringEnd(_text, at);
        }
        if (_text[at] == '[' || _text[at] == '{') {
            return containerEnd(_text, at);
        }
        std::size_t end = at;
        while (end < _text.size() && !endsScalar(_text[end])) {
            ++end;
        }
        return end > at ? std::optional<std::size_t>(end) : std::nullopt;
    }

    Json parsed(std::size_t begin, std::size_t end) const {
        return Json::parse(_text.begin() + static_cast<std::ptrdiff_t>(begin),
                           _text.begin() + static_cast<std::ptrdiff_t>(end), nullptr, false);
    }

    void take(const Json& value) {
        switch (value.type()) {
        case Json::value_t::boolean:
            keep(value.get<bool>(), false);
            break;
        case Json::value_t::number_integer: {
            const auto number = value.get<Json::number_integer_t>();
            if (number < INT_MIN || number > INT_MAX) {
                leaveOut("a number beyond int");
            } else {
                keep(static_cast<int>(number), true);
            }
            break;
        }
        case Json::value_t::number_unsigned: {
            const auto number = value.get<Json::number_unsigned_t>();
            if (number > static_cast<Json::number_unsigned_t>(INT_MAX)) {
                leaveOut("a number beyond int");
            } else {
                keep(static_cast<int>(number), true);
            }
            break;
        }
        case Json::value_t::string:
            keep(value.get<std::string>(), false);
            break;
        case Json::value_t::number_float:
            leaveOut("a number that is not a whole number within int");
            break;
        case Json::value_t::null:
            leaveOut("null");
            break;
        case Json::value_t::array:
            leaveOut("a list");
            break;
        default:
            leaveOut("an object");
            break;
        }
    }

    // A number is whole only once something whole follows it (the next key, the closing brace): cut
    // between its digits, or with a digit turned into a ',', it still reads as a number.
    void keep(SettingsValue value, bool mayBeCutShort) {
        if (_content.values.contains(_key)) {
            problem("\"" + _key + "\" appears more than once; the last value is used");
        }
        _content.values.insert_or_assign(_key, std::move(value));
        _content.leftOut.erase(_key);
        if (mayBeCutShort) {
            _unconfirmed = _key;
        }
    }

    void confirm() { _unconfirmed.reset(); }

    // The number read last goes, as the text after it is not whole.
    void doubtTheNumberBefore(const char* why) {
        if (!_unconfirmed) {
            return;
        }
        _content.values.erase(*_unconfirmed);
        _content.leftOut.insert(*_unconfirmed);
        problem("\"" + *_unconfirmed + "\" comes just before " + why + " and may be cut short");
        _unconfirmed.reset();
    }

    void leaveOut(const char* what) {
        _content.values.erase(_key);
        _content.leftOut.insert(_key);
        problem("\"" + _key + "\" holds " + what +
                ", not a boolean, a whole number within int or text; left out");
    }

    bool malformedValue(std::size_t at) {
        _content.values.erase(_key);
        _content.leftOut.insert(_key);
        _at = at;
        return malformed("the value of \"" + _key + "\" is not well-formed (it is left out)");
    }

    bool malformed(const std::string& what) {
        doubtTheNumberBefore("a damaged place");
        _damage = "the text is malformed at byte " + std::to_string(_at) + ": " + what;
        return false;
    }

    void breaksOff() {
        doubtTheNumberBefore("the text breaks off");
        problem("the text breaks off at byte " + std::to_string(_text.size()) + " before its closing brace");
    }

    // After the closing brace only blanks may follow; entries that do are read too, since a damaged byte
    // may have made the brace.
    bool goesOnAfterTheObject() {
        skipBlanks();
        if (_at >= _text.size()) {
            return false;
        }
        const std::size_t after = _at;
        const bool resumed = resumeFrom(after);
        problem("the text goes on after the settings object at byte " + std::to_string(after) +
                (resumed ? "; reading goes on at byte " + std::to_string(_at) : "; the rest is ignored"));
        return resumed;
    }

    // Reports the damage of the entry that began at `entryStart` and moves to the next entry after it.
    bool resumeAfter(std::size_t entryStart) {
        const bool resumed = ++_resumptions <= MAX_RESUMPTIONS && resumeFrom(entryStart + 1);
        if (_resumptions > MAX_RESUMPTIONS) {
            problem(_damage + "; the file is damaged in more than " + std::to_string(MAX_RESUMPTIONS) +
                    " places, the rest is ignored");
        } else {
            problem(_damage + (resumed ? "; reading goes on at byte " + std::to_string(_at)
                                       : "; no key follows, the rest is ignored"));
        }
        return resumed;
    }

    // Moves to the first place at or after `from` that looks like the start of an entry; false when there
    // is none.
    bool resumeFrom(std::size_t from) {
        for (std::size_t at = _text.find('"', from); at != std::string_view::npos;
             at = _text.find('"', at + 1)) {
            if (looksLikeAnEntry(at)) {
                _at = at;
                return true;
            }
        }
        _at = _text.size();
        return false;
    }

    bool looksLikeAnEntry(std::size_t at) const {
        std::size_t before = at;
        while (before > 0 && (_text[before - 1] == ' ' || _text[before - 1] == '\t')) {
            --before;
        }
        const bool opens = before == 0 || _text[before - 1] == '\n' || _text[before - 1] == '\r' ||
                           _text[before - 1] == ',' || _text[before - 1] == '{';
        const std::optional<std::size_t> end = opens ? stringEnd(_text, at) : std::nullopt;
        if (!end) {
            return false;
        }
        std::size_t colon = *end;
        while (colon < _text.size() && isBlank(_text[colon])) {
            ++colon;
        }
        return colon < _text.size() && _text[colon] == ':';
    }

    void skipBlanks() {
        while (_at < _text.size() && isBlank(_text[_at])) {
            ++_at;
        }
    }

    void problem(std::string line) { _content.problems.push_back(std::move(line)); }

    std::string_view _text;
    SettingsFileContent& _content;
    std::size_t _at = 0;
    std::string _key;
    // The key of a number read last, until the next key or the end of the object shows it was whole.
    std::optional<std::string> _unconfirmed;
    // What was wrong with the entry read last, for the line that says where reading goes on.
    std::string _damage;
    int _resumptions = 0;
};

} // namespace

const char* settingsValueKind(const SettingsValue& value) {
    static constexpr const char* KINDS[] = {"a boolean", "an integer", "text"};
    return KINDS[value.index()];
}

SettingsFileContent readSettingsFile(std::string_view text) {
    SettingsFileContent content;
    SalvagingReader(text, content).read();
    return content;
}

} // namespace eng
