#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Service.h"

class NotificationCenter;

/// Keeps one reminder pending for each of: new data leaks, the daily folder, and a full store of idle rewards.
class PushNotifications : public Service<PushNotifications> {
public:
    /// The reminders' pictures are copied into `dataDir`, where the desktop can read them.
    PushNotifications(NotificationCenter& center, std::filesystem::path dataDir);

    /// Cancels every notification and schedules the three again.
    void ResheduleNotifications();

private:
    void Start() override;
    void PreparePictures() const;
    void ResheduleNotification_DataLeaks();
    void ResheduleNotification_Folder();
    void ResheduleNotification_AfkBonus();
    void ResheduleNotification(const std::string& id, const std::string& title, const std::string& body,
                               const std::string& pictureName, DateTime nextTime);

    NotificationCenter& center;
    std::filesystem::path dataDir;
    std::map<std::string, int> notificationsIds;
};
