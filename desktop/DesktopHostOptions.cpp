/*
 * Keeps the host's command line options in one table that serves the help text, the name check and
 * the parsing alike. A row ties a name to the field it sets, the test its number must pass and the
 * words used when it is refused. A new integer option therefore needs only a field and a row.
 */
#include "desktop/DesktopHostOptions.h"

#include "desktop/BadValue.h"
#include "desktop/CalendarDate.h"
#include "desktop/ParseNumber.h"

namespace platform {

namespace {

// 20240229 splits into 2024, 2 and 29 and passes; 20230229 fails, as that February has 28 days. A
// negative number gives a year below 1 and fails too.
bool isOpenDay(int value) {
    return value == 0 || desktop::isCalendarDate(value / 10000, value / 100 % 100, value % 100);
}
bool isPackageType(int value) { return value == 1 || value == 2; }
bool isAgreementAnswer(int value) { return value == 0 || value == 1; }

struct IntOption {
    std::string_view name;
    int DesktopHostOptions::*field;
    std::string_view meaning;
    bool (*isValid)(int);
    const char* validValues; // for the line that refuses another
};

constexpr IntOption INT_OPTIONS[] = {
    {"--open-day", &DesktopHostOptions::openDay,
     "the first date (yyyymmdd) on which the promotion button shows (default 0: from the start)", isOpenDay,
     "0 or a date yyyymmdd"},
    {"--package-type", &DesktopHostOptions::packageType, "the promotion button's picture: 1 or 2 (default 0)",
     isPackageType, "1 or 2"},
    {"--show-agreement", &DesktopHostOptions::showAgreement, "1 (the default): the agreement button shows",
     isAgreementAnswer, "0 or 1"},
};

} // namespace

desktop::UsageEntries hostOptionsUsage() {
    desktop::UsageEntries entries;
    for (const IntOption& option : INT_OPTIONS) {
        entries.push_back({std::string(option.name) + " N", std::string(option.meaning)});
    }
    return entries;
}

bool isHostOption(std::string_view name) {
    for (const IntOption& option : INT_OPTIONS) {
        if (name == option.name) {
            return true;
        }
    }
    return false;
}

// The result says whether the name was recognised, not whether the value was good: a refused value
// also returns true. Success leaves `error` untouched, so a caller that tells the two apart by it
// must pass it in empty.
bool parseHostOption(std::string_view name, std::string_view value, DesktopHostOptions& options,
                     std::string& error) {
    for (const IntOption& option : INT_OPTIONS) {
        if (name != option.name) {
            continue;
        }
        int number = 0;
        // The number is parsed into a local and tested first, so a refused value never reaches the
        // options.
        if (!desktop::parseNumber(value, number) || !option.isValid(number)) {
            error = desktop::badValue(name, value, option.validValues);
            return true;
        }
        options.*option.field = number;
        return true;
    }
    return false;
}

} // namespace platform
