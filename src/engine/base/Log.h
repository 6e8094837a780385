#pragma once

#include <mutex>
#include <vector>

#include "engine/base/Format.h"
#include "engine/base/Singleton.h"

/// The debug log, on standard error; any thread may write. An error is a defect in the game or its content, and
/// fails a playtest. What the world can cause (a refused request, a lost connection) is a warning.
namespace Log {

enum class Level { INFO, WARNING, ERROR };

void Write(Level level, const std::string& message);

template <class... Args>
void Info(std::string_view pattern, const Args&... args) {
    Write(Level::INFO, Format(pattern, args...));
}

template <class... Args>
void Warn(std::string_view pattern, const Args&... args) {
    Write(Level::WARNING, Format(pattern, args...));
}

template <class... Args>
void Error(std::string_view pattern, const Args&... args) {
    Write(Level::ERROR, Format(pattern, args...));
}

/// While one exists, messages are kept here and not printed.
class Capture : public Singleton<Capture> {
public:
    void Add(Level level, const std::string& message);
    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    /// Whether a message of any level has contained `text`.
    bool Contains(std::string_view text) const;

private:
    mutable std::mutex mutex;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
};

}  // namespace Log
