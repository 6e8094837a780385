#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/base/DateTime.h"

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::string title;
    std::string body;
    DateTime fireTime;
    std::string icon;               ///< A name in the desktop's icon theme, shown when there is no picture.
    std::filesystem::path picture;  ///< An image file.
};

/// Keeps scheduled notifications and shows each one when it falls due while the game runs.
class NotificationCenter {
public:
    using Presenter = std::function<void(const Notification&)>;

    /// Without a presenter, due notifications are dropped.
    explicit NotificationCenter(Presenter presenter = {}) : presenter(std::move(presenter)) {}

    void RegisterChannel(const NotificationChannel& channel) { channels[channel.id] = channel; }
    /// The desktop has its own switch for notifications, so asking always succeeds; until then nothing is shown.
    bool HasPermission() const { return hasPermission; }
    void RequestPermission() { hasPermission = true; }

    /// Returns the number by which it can be cancelled. One sent on an unregistered channel is never shown.
    int Send(Notification notification, const std::string& channelId);
    void Cancel(int number) { scheduled.erase(number); }
    void CancelAll() { scheduled.clear(); }
    const std::map<int, Notification>& Scheduled() const { return scheduled; }

    /// Shows what is due.
    void Pump(DateTime now);

private:
    Presenter presenter;
    std::map<std::string, NotificationChannel> channels;
    std::map<int, Notification> scheduled;
    int lastNumber = 0;
    bool hasPermission = false;
};

/// The presenter of a real desktop. Does nothing where there is no notification service.
void ShowOnDesktop(const Notification& notification);
