/*
 * Converts between calendar fields, ISO 8601 text and the tick count that a DateTime stores. Dates
 * go through std::chrono as whole days since `EPOCH`; the time of day is plain tick arithmetic.
 * `Parse` moves a Scanner from left to right: a bad piece marks it invalid, but reading goes on
 * and the result is judged once, at the end.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days EPOCH = chrono::year(1) / 1 / 1;

chrono::year_month_day CalendarDate(DateTime time) {
    return EPOCH + chrono::days(TimeSpan(time.Ticks()).Days());
}

/// Takes the pieces of a time stamp off the front of a text, and remembers whether all were there.
struct Scanner {
    std::string_view text;
    bool isValid = true;

    bool Skip(char expected) {
        if (!text.starts_with(expected)) return false;
        text.remove_prefix(1);
        return true;
    }

    bool AtDigit() const { return !text.empty() && text.front() >= '0' && text.front() <= '9'; }

    // A short or out-of-range number clears `isValid`, yet the clamped value keeps later steps on
    // a real date: "2024-13-01" goes on as month 12 and is refused at the end.
    int Number(int digits, int min, int max) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, text.remove_prefix(1)) value = value * 10 + (text.front() - '0');
        isValid = isValid && digits == 0 && value >= min && value <= max;
        return std::clamp(value, min, max);
    }

    int NumberAfter(char separator, int min, int max) {
        isValid = Skip(separator) && isValid;
        return Number(2, min, max);
    }

    TimeSpan HoursAndMinutes() {
        // Read in its own statement, because the operands of + have no fixed order of evaluation.
        const int hours = Number(2, 0, 23);
        return TimeSpan::FromMinutes(hours * 60 + NumberAfter(':', 0, 59));
    }

    TimeSpan Fraction() {
        std::int64_t ticks = 0;
        // ".25" gives 2 * 1,000,000 + 5 * 100,000 ticks. From the eighth digit on `unit` is 0, so
        // further digits are consumed without effect.
        for (std::int64_t unit = TimeSpan::TICKS_PER_SECOND / 10; AtDigit(); unit /= 10)
            ticks += unit * Number(1, 0, 9);
        return TimeSpan(ticks);
    }
};

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year(year) / month / day;
    ticks = (date - EPOCH).count() * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
            minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in{text};
    const int year = in.Number(4, 1, 9999);
    const int month = in.NumberAfter('-', 1, 12);
    DateTime time(year, month, in.NumberAfter('-', 1, DaysInMonth(year, month)));
    if (in.Skip('T') || in.Skip(' ')) {
        time += in.HoursAndMinutes();
        if (in.Skip(':')) time += TimeSpan::FromSeconds(in.Number(2, 0, 59));
        if (in.Skip('.')) time += in.Fraction();
        // The offset is taken away to reach UTC: 01:00+02:00 is 23:00 of the day before.
        if (in.Skip('+')) {
            time -= in.HoursAndMinutes();
        } else if (in.Skip('-')) {
            time += in.HoursAndMinutes();
        } else {
            in.Skip('Z');
        }
    }
    if (!in.isValid || !in.text.empty()) return std::nullopt;
    // An offset can carry a time on the first day of year 1 below zero ticks; it is raised to the
    // zero date.
    return std::max(time, DateTime());
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return int(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(unsigned(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(unsigned(CalendarDate(*this).day()));
}

DateTime DateTime::AddMonths(int count) const {
    // Months count from 0 here, so that / and % split them: 2024-01-31 plus 1 is 24289, which
    // gives 2024 and month 2, and the day drops to 29.
    const int months = Year() * 12 + Month() - 1 + count;
    const int year = months / 12;
    const int month = months % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString() const {
    auto text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    if (const auto fraction = ticks % TimeSpan::TICKS_PER_SECOND; fraction != 0) {
        text += fmt::format(".{:07}", fraction);
        // A fraction of 2,500,000 ticks ends as ".25"; being nonzero, it stops the trimming before
        // the seconds.
        text.erase(text.find_last_not_of('0') + 1);
    }
    return IsZero() ? text : text + 'Z';
}
