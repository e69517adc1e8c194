#include "web/PageOptions.h"

#include <algorithm>
#include <span>
#include <vector>

namespace web {

namespace {

// The runner's options and the host's answers a page takes, each as "--name=value".
constexpr std::string_view PAGE_PARAMETERS[] = {
    "frames", "seed", "date", "time", "start", "trace", "open-day", "package-type", "show-agreement"};
// A replay the player opens: the page asks for its file whatever the value says.
constexpr std::string_view REPLAY_PARAMETER = "replay";
// The only trace a page writes: its console.
constexpr std::string_view CONSOLE_TRACE = "-";

bool isOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// A URL's form encoding undone: '+' is a blank and %XX a byte; a '%' without two hex digits stays.
std::string decode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
                   hexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            // Steps over the two digits, so decoded output is not read again: %2541 gives "%41",
            // not "A".
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

} // namespace

std::optional<desktop::RunnerOptions> optionsFromQuery(std::string_view query, std::string& error) {
    std::vector<std::string> arguments{"tavoline"};
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view parameter = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        if (parameter.empty()) {
            continue;
        }
        const std::size_t equals = parameter.find('=');
        const std::string name = decode(parameter.substr(0, equals));
        const std::string value =
            equals == std::string_view::npos ? "" : decode(parameter.substr(equals + 1));
        if (name == REPLAY_PARAMETER) {
            arguments.push_back("--replay");
            arguments.push_back(OPENED_REPLAY);
        } else if (isOneOf(name, PAGE_PARAMETERS)) {
            arguments.push_back("--" + name + "=" + value);
        } else {
            error = "unknown page parameter \"" + name + "\"";
            return std::nullopt;
        }
    }
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    std::optional<desktop::RunnerOptions> options =
        desktop::parseRunnerOptions(static_cast<int>(argv.size()), argv.data(), error);
    if (options && !options->traceFile.empty() && options->traceFile != CONSOLE_TRACE) {
        error = "a page writes its trace to the console only: trace=-";
        return std::nullopt;
    }
    return options;
}

} // namespace web
