#pragma once

#include <map>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Service.h"

class NotificationCenter;

/// Keeps one reminder pending for each of: new data leaks, the daily folder, and a full store of idle rewards.
class PushNotifications : public Service<PushNotifications> {
public:
    explicit PushNotifications(NotificationCenter& center) : center(center) {}

    /// Cancels every notification and schedules the three again.
    void ResheduleNotifications();

private:
    void Start() override;
    void ResheduleNotification_DataLeaks();
    void ResheduleNotification_Folder();
    void ResheduleNotification_AfkBonus();
    void ResheduleNotification(const std::string& id, const std::string& title, const std::string& body,
                               const std::string& pictureName, DateTime nextTime);

    NotificationCenter& center;
    std::map<std::string, int> notificationsIds;
};
