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

// The file's lines, as they are.
inline std::vector<std::string> readLines(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A run's own lines of a trace: `count` lines from the first whose scene is a run, each numbered from 1 as
// a replay of the run numbers its frames (the rest of each line as it is). Fewer when the trace ends first.
inline std::vector<std::string> runLinesOf(const std::vector<std::string>& trace, std::size_t count) {
    std::vector<std::string> run;
    for (const std::string& line : trace) {
        if (run.empty() && line.find("\"scene\":\"run\"") == std::string::npos) {
            continue;
        }
        if (run.size() == count) {
            break;
        }
        const std::size_t comma = line.find(',');
        run.push_back("{\"frame\":" + std::to_string(run.size() + 1) + line.substr(comma));
    }
    return run;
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
