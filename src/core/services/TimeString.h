#pragma once

#include <string>

#include "engine/base/DateTime.h"

/// The forms in which countdowns are written. A negative span reads as zero.
namespace TimeString {

/// "1d 2h 3m", "2h 5m 9s", "4m 7s", "9s".
std::string GetTimeString(TimeSpan span);
/// "1d 2h", "2h 5m", "4m 7s", "9s".
std::string GetTimeStringShort(TimeSpan span);
/// "1:02:03", "02:05:09", "04m 07s", "09s".
std::string GetTimeDigitString(TimeSpan span);

}  // namespace TimeString
