#pragma once
// Collects the engine's log lines while it lives, so a test can check that a data error logs exactly one
// line naming what failed.

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace testsupport {

class LogCapture {
public:
    LogCapture() {
        lines().clear();
        eng::setLogSink(&collect);
    }
    ~LogCapture() { eng::setLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines at warning level and above: the ones that report data errors.
    std::vector<std::string> problems() const { return linesFrom(eng::LogLevel::Warning); }
    // Every line, debug level and up.
    std::vector<std::string> all() const { return linesFrom(eng::LogLevel::Debug); }
    // The lines a player sees on standard error by default: info level and up.
    std::vector<std::string> shown() const { return linesFrom(eng::LogLevel::Info); }
    void clear() { lines().clear(); }

private:
    static std::vector<std::string> linesFrom(eng::LogLevel lowest) {
        std::vector<std::string> found;
        for (const auto& [level, line] : lines()) {
            if (level >= lowest) {
                found.push_back(line);
            }
        }
        return found;
    }
    static std::vector<std::pair<eng::LogLevel, std::string>>& lines() {
        static std::vector<std::pair<eng::LogLevel, std::string>> collected;
        return collected;
    }
    static void collect(eng::LogLevel level, const char* line) { lines().emplace_back(level, line); }
};

} // namespace testsupport
