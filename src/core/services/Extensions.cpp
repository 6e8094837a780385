/*
 * Works out dates on a weekly or fixed grid and scrolls items into view.
 */
#include "core/services/Extensions.h"

#include "engine/ui/ScrollView.h"

// Lies strictly after `start`: the same weekday gives 7 days.
DateTime Extensions::GetNextWeekday(DateTime start, DayOfWeek day) {
    constexpr int WEEK = 7;
    const int days = (static_cast<int>(day) - static_cast<int>(start.Weekday()) + WEEK) % WEEK;
    return start.AddDays(days == 0 ? WEEK : days);
}

// With a step of 10, 21 becomes 30 and 20 stays. The step must be positive.
DateTime Extensions::TimeRoundUp(DateTime start, TimeSpan step) {
    return DateTime((start.Ticks() + step.Ticks() - 1) / step.Ticks() * step.Ticks());
}

void Extensions::CorrectContentPosition(ScrollView& scrollView, const Node& item) {
    scrollView.BringIntoView(item);
}
