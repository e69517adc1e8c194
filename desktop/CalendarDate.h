#pragma once
// Whether a year, month and day name a day of the calendar: the command line's dates are days a clock
// can show, 2024-02-29 but not 2023-02-29 or 2024-02-30.

namespace desktop {

inline bool isCalendarDate(int year, int month, int day) {
    if (year < 1 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    const bool leapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return day <= DAYS[month - 1] + (month == 2 && leapYear ? 1 : 0);
}

} // namespace desktop
