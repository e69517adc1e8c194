#pragma once
// The built runner run as a user runs it, from the tests: a command line, its log, its trace read back.

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testsupport {

// `text` in single quotes for the shell.
inline std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Runs `launcher` (words put before the runner, such as a display server's wrapper; may be empty), then
// the runner with `arguments`, its output into `logFile`; returns the exit status.
inline int runRunner(const std::vector<std::string>& arguments, const std::string& logFile,
                     const std::string& launcher = "") {
    std::string command = launcher + " " + shellQuoted(TAVOLINE_RUNNER_PATH);
    for (const std::string& argument : arguments) {
        command += " " + shellQuoted(argument);
    }
    command += " > " + shellQuoted(logFile) + " 2>&1";
    return std::system(command.c_str());
}

// One JSON object for each line of the trace.
inline std::vector<nlohmann::json> readTrace(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<nlohmann::json> frames;
    for (std::string line; std::getline(in, line);) {
        frames.push_back(nlohmann::json::parse(line));
    }
    return frames;
}

} // namespace testsupport
