#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    // These round to whole milliseconds.
    static constexpr TimeSpan FromMilliseconds(double count) {
        return TimeSpan(static_cast<std::int64_t>(count + (count < 0 ? -0.5 : 0.5)) * TICKS_PER_MILLISECOND);
    }
    static constexpr TimeSpan FromSeconds(double count) { return FromMilliseconds(count * 1000); }
    static constexpr TimeSpan FromMinutes(double count) { return FromSeconds(count * 60); }
    static constexpr TimeSpan FromHours(double count) { return FromMinutes(count * 60); }
    static constexpr TimeSpan FromDays(double count) { return FromHours(count * 24); }

    constexpr std::int64_t Ticks() const { return ticks; }

    // The places of "1d 2h 3m 4.005s".
    constexpr int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
    constexpr int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TICKS_PER_MILLISECOND % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks) / TICKS_PER_DAY; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator*(std::int64_t factor) const { return TimeSpan(ticks * factor); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // clang-tidy 14 takes the 0 of the comparison that this writes for a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks = 0;
};

/// A moment in UTC, in ticks of 100 ns from the start of the year 1. The default, the zero date, means "unset".
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks(ticks) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads ISO 8601: a date, then optionally a time of day, a fraction and "Z" or an offset.
    static std::optional<DateTime> Parse(std::string_view text);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr bool IsZero() const { return ticks == 0; }
    int Year() const;
    int Month() const;
    int Day() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TICKS_PER_DAY); }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// Keeps the day of the month, or takes the last day of a shorter month.
    DateTime AddMonths(int count) const;

    /// ISO 8601, with a fraction only when there is one, and with "Z" except on the zero date.
    std::string ToString() const;

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    // clang-tidy 14 takes the 0 of the comparison that this writes for a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks = 0;
};
