/*
 * Remembers only whether there is a valid key and a user.
 */
#include "platform/device/Analytics.h"

#include "engine/base/Log.h"

namespace {

constexpr std::size_t KEY_DIGITS = 32;

}  // namespace

void Analytics::Init(const std::string& apiKey) {
    isEnabled = apiKey.size() == KEY_DIGITS && apiKey.find_first_not_of("0123456789abcdef") == std::string::npos;
    // An empty key leaves analytics off without a warning.
    if (!isEnabled && !apiKey.empty()) {
        Log::Warn("The analytics key must be {} lower-case hexadecimal digits", KEY_DIGITS);
    }
}

void Analytics::SetUserId(const std::string& userId) {
    hasUser = !userId.empty();
    // Logging and the key must be set beforehand, as the message is not made up for later.
    if (isLogging && isEnabled && hasUser) {
        Log::Info("Analytics: the user has signed in");
    }
}
