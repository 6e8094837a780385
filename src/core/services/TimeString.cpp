/*
 * Each public function hands Write a span and its own four patterns; Write raises a negative span
 * to zero, chooses by the largest unit above zero and fills the slots.
 */
#include "core/services/TimeString.h"

#include <algorithm>

#include "engine/base/Format.h"

namespace {

/// One pattern for each largest unit. The slots are {0} days, {1} hours, {2} minutes and {3} seconds.
struct Patterns {
    const char* days;
    const char* hours;
    const char* minutes;
    const char* seconds;
};

std::string Write(TimeSpan span, const Patterns& patterns) {
    span = std::max(span, TimeSpan());
    const char* pattern = span.Days() > 0      ? patterns.days
                          : span.Hours() > 0   ? patterns.hours
                          : span.Minutes() > 0 ? patterns.minutes
                                               : patterns.seconds;
    // All four numbers are passed whatever the pattern, which names its slots by index. Units it
    // leaves out are dropped, not rounded: 1 day 2 hours 59 minutes reads "1d 2h" in the short
    // form.
    return Format(pattern, span.Days(), span.Hours(), span.Minutes(), span.Seconds());
}

}  // namespace

std::string TimeString::GetTimeString(TimeSpan span) {
    return Write(span, {"{0}d {1}h {2}m", "{1}h {2}m {3}s", "{2}m {3}s", "{3}s"});
}

std::string TimeString::GetTimeStringShort(TimeSpan span) {
    return Write(span, {"{0}d {1}h", "{1}h {2}m", "{2}m {3}s", "{3}s"});
}

std::string TimeString::GetTimeDigitString(TimeSpan span) {
    return Write(span, {"{0}:{1:02}:{2:02}", "{1:02}:{2:02}:{3:02}", "{2:02}m {3:02}s", "{3:02}s"});
}
