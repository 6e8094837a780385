/*
 * Sends each message either to the capture, if one exists, or to a coloured logger on standard
 * error that is created at the first message printed. The capture guards its two lists with one
 * mutex.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Log {

void Write(Level level, const std::string& message) {
    if (Capture::Exists()) return Capture::Instance().Add(level, message);
    static spdlog::logger logger("ghostgrid", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    // Indexed by `Level`, so the order must match that enum.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(LEVELS[static_cast<int>(level)], message);
}

void Capture::Add(Level level, const std::string& message) {
    const std::lock_guard lock(mutex);
    messages.push_back(message);
    // An error is in both lists: taking the errors leaves it in `messages`, where `Contains` still
    // finds it.
    if (level == Level::ERROR) errors.push_back(message);
}

std::vector<std::string> Capture::TakeErrors() {
    const std::lock_guard lock(mutex);
    return std::exchange(errors, {});
}

bool Capture::Contains(std::string_view text) const {
    const std::lock_guard lock(mutex);
    return std::ranges::any_of(messages, [&](const auto& message) { return message.find(text) != message.npos; });
}

}  // namespace Log
