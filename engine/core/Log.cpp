/*
 * Formats printf-style messages and passes each to one destination: the installed sink, or
 * standard error when there is none. The four public functions differ only in the level they hand
 * to write(), which reads the threshold and the sink from two file-wide variables, so a change to
 * either takes effect from the next message.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {

namespace {
LogLevel currentLevel = LogLevel::Info;
LogSink currentSink = nullptr;

const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Silent:
        break;
    }
    return "";
}

void write(LogLevel level, const char* format, va_list args) {
    // The threshold applies to standard error only: an installed sink receives messages of every
    // level. With the threshold at Silent (4), even Error (3) is dropped here, before any
    // formatting.
    if (level < currentLevel && !currentSink) {
        return;
    }
    // Longer messages are cut to 1023 characters plus the terminator.
    char line[1024];
    std::vsnprintf(line, sizeof line, format, args);
    if (currentSink) {
        currentSink(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", levelName(level), line);
}
} // namespace

void setLogLevel(LogLevel level) { currentLevel = level; }
LogLevel logLevel() { return currentLevel; }
void setLogSink(LogSink sink) { currentSink = sink; }

#define ENG_LOG_FUNCTION(name, level)                                                                        \
    void name(const char* format, ...) {                                                                     \
        va_list args;                                                                                        \
        va_start(args, format);                                                                              \
        write(level, format, args);                                                                          \
        va_end(args);                                                                                        \
    }

ENG_LOG_FUNCTION(logDebug, LogLevel::Debug)
ENG_LOG_FUNCTION(logInfo, LogLevel::Info)
ENG_LOG_FUNCTION(logWarning, LogLevel::Warning)
ENG_LOG_FUNCTION(logError, LogLevel::Error)

} // namespace eng
