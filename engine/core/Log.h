#pragma once
// Debug log with levels, to standard error. Nothing in the engine or the game depends on what it prints.

#include <cstdarg>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Silent = 4 };

void setLogLevel(LogLevel level);
LogLevel logLevel();

// printf-style; one call writes one line (a newline is added).
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Tests capture the lines instead of printing them; null restores standard error.
using LogSink = void (*)(LogLevel level, const char* line);
void setLogSink(LogSink sink);

} // namespace eng
