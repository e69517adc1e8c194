#include "desktop/DesktopHostOptions.h"

#include "desktop/CalendarDate.h"
#include "desktop/ParseNumber.h"

namespace platform {

namespace {

bool isOpenDay(int value) {
    return value == 0 || desktop::isCalendarDate(value / 10000, value / 100 % 100, value % 100);
}
bool isPackageType(int value) { return value == 1 || value == 2; }
bool isAgreementAnswer(int value) { return value == 0 || value == 1; }

struct IntOption {
    std::string_view prefix;
    int DesktopHostOptions::*field;
    bool (*isValid)(int);
    const char* validValues; // for the line that refuses another
};

constexpr IntOption INT_OPTIONS[] = {
    {"--open-day=", &DesktopHostOptions::openDay, isOpenDay, "0 or a date yyyymmdd"},
    {"--package-type=", &DesktopHostOptions::packageType, isPackageType, "1 or 2"},
    {"--show-agreement=", &DesktopHostOptions::showAgreement, isAgreementAnswer, "0 or 1"},
};

} // namespace

bool parseHostOption(std::string_view argument, DesktopHostOptions& options, std::string& error) {
    for (const IntOption& option : INT_OPTIONS) {
        if (!argument.starts_with(option.prefix)) {
            continue;
        }
        const std::string_view text = argument.substr(option.prefix.size());
        int value = 0;
        if (!desktop::parseNumber(text, value) || !option.isValid(value)) {
            error = std::string(argument) + ": the value must be " + option.validValues;
            return true;
        }
        options.*option.field = value;
        return true;
    }
    return false;
}

} // namespace platform
