#include "engine/services/SettingsFileReader.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <optional>

namespace eng {

namespace {

using Json = nlohmann::json;

// Collects the top-level values as the parser meets them. Depth 1 is inside the settings object; anything
// deeper belongs to a value that is left out.
class SalvagingReader {
public:
    explicit SalvagingReader(SettingsFileContent& content) : _content(content) {}

    bool null() { return reject("null"); }
    bool boolean(bool value) { return accept(value, false); }
    bool number_integer(Json::number_integer_t value) {
        if (value < INT_MIN || value > INT_MAX) {
            return reject("a number beyond int");
        }
        return accept(static_cast<int>(value), true);
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        if (value > static_cast<Json::number_unsigned_t>(INT_MAX)) {
            return reject("a number beyond int");
        }
        return accept(static_cast<int>(value), true);
    }
    bool number_float(Json::number_float_t, const Json::string_t&) {
        return reject("a number that is not a whole number within int");
    }
    bool string(Json::string_t& value) { return accept(std::move(value), false); }
    bool binary(Json::binary_t&) { return reject("binary data"); }

    bool start_object(std::size_t) {
        if (_depth == 0) {
            _sawObject = true;
            ++_depth;
            return true;
        }
        return enterValue("an object");
    }
    bool end_object() {
        leaveValue();
        return true;
    }
    bool start_array(std::size_t) { return _depth == 0 ? notAnObject() : enterValue("a list"); }
    bool end_array() {
        leaveValue();
        return true;
    }
    bool key(Json::string_t& name) {
        if (_depth == 1) {
            _unconfirmed.reset();
            _key = std::move(name);
        }
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const Json::exception&) {
        if (_unconfirmed) {
            _content.values.erase(*_unconfirmed);
            problem("\"" + *_unconfirmed + "\" comes just before the text breaks off and may be cut short");
        }
        if (!_sawObject) {
            problem("the text is not a settings object (it breaks off or is malformed at byte " +
                    std::to_string(position) + ")");
        } else {
            problem("the text breaks off or is malformed at byte " + std::to_string(position));
        }
        return false;
    }

private:
    // A number is whole only once something follows it; a text or a literal cut short does not read at all.
    bool accept(SettingsValue value, bool mayBeCutShort) {
        if (_depth == 0) {
            return notAnObject();
        }
        if (_depth > 1) {
            return true;
        }
        if (_content.values.contains(_key)) {
            problem("\"" + _key + "\" appears more than once; the last value is used");
        }
        _content.values.insert_or_assign(_key, std::move(value));
        _unconfirmed.reset();
        if (mayBeCutShort) {
            _unconfirmed = _key;
        }
        return true;
    }

    bool reject(const char* what) {
        if (_depth == 0) {
            return notAnObject();
        }
        if (_depth == 1) {
            leaveOut(what);
        }
        return true;
    }

    // A list or an object inside the settings object; what it holds is skipped.
    bool enterValue(const char* what) {
        if (_depth == 1) {
            leaveOut(what);
        }
        ++_depth;
        return true;
    }

    void leaveValue() {
        --_depth;
        _unconfirmed.reset();
    }

    void leaveOut(const char* what) {
        _content.values.erase(_key);
        _unconfirmed.reset();
        problem("\"" + _key + "\" holds " + what +
                ", not a boolean, a whole number within int or text; left out");
    }

    bool notAnObject() {
        problem("the text is not a settings object");
        return false;
    }

    void problem(std::string line) { _content.problems.push_back(std::move(line)); }

    SettingsFileContent& _content;
    int _depth = 0;
    bool _sawObject = false;
    std::string _key;
    // The key of a number read last, until the next key or the end of the object shows it was whole.
    std::optional<std::string> _unconfirmed;
};

} // namespace

const char* settingsValueKind(const SettingsValue& value) {
    static constexpr const char* KINDS[] = {"a boolean", "an integer", "text"};
    return KINDS[value.index()];
}

SettingsFileContent readSettingsFile(std::string_view text) {
    SettingsFileContent content;
    SalvagingReader reader(content);
    // The JSON reader takes a zero byte for the end of the text; the text read is made to end there too, so
    // that what follows cannot pass unnoticed.
    const std::string_view beforeZero = text.substr(0, text.find('\0'));
    Json::sax_parse(beforeZero.begin(), beforeZero.end(), &reader);
    if (beforeZero.size() < text.size() && content.problems.empty()) {
        content.problems.push_back("the text goes on after a zero byte at byte " +
                                   std::to_string(beforeZero.size()) + "; the rest is ignored");
    }
    return content;
}

} // namespace eng
