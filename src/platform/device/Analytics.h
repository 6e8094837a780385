#pragma once

#include <string>

/// The analytics session. It sends nothing anywhere, and logs neither its key nor the user id.
class Analytics {
public:
    void SetLogging(bool enabled) { isLogging = enabled; }
    /// The key is 32 lower-case hexadecimal digits; with any other, analytics stay off.
    void Init(const std::string& apiKey);
    /// The id is the login secret, so only the fact that there is one is kept.
    void SetUserId(const std::string& userId);

private:
    bool isLogging = false;
    bool isEnabled = false;
    bool hasUser = false;
};
