/*
 * Schedules local reminders and moves them whenever the feature behind them changes. Start
 * prepares channel, pictures and permission, then subscribes to the shop, the notebook and the
 * idle rewards. Each event leads to one small method that supplies texts, picture and time, and
 * all of these end in ResheduleNotification, which swaps the old reminder for the new.
 */
#include "core/services/PushNotifications.h"

#include "core/UserData.h"
#include "engine/assets/Content.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Files.h"
#include "engine/run/Application.h"
#include "platform/device/NotificationCenter.h"
#include "progression/afk/Afk.h"
#include "seasonpass/notebook/Notebook.h"
#include "shop/Shop.h"

namespace {

// Start registers this channel and the reminders are sent through it, so both must use the same
// name.
constexpr const char* CHANNEL = "default";
constexpr const char* ICON = "ghostgrid";
constexpr const char* DATA_LEAKS_PICTURE = "dataleaks";
constexpr const char* FOLDER_PICTURE = "notebook";
constexpr const char* AFK_PICTURE = "herpbonus";

/// Empty in a run that keeps nothing.
std::filesystem::path PicturePath(const std::string& name) {
    const auto& folder = Application::DataFolder();
    return folder.empty() ? folder : folder / (name + ".png");
}

/// The desktop can only show a picture that is a plain file.
void CopyPicture(const std::string& name) {
    const auto path = PicturePath(name);
    // A failed check raises no exception and counts as a missing file, so the picture is written
    // again.
    std::error_code ignored;
    if (path.empty() || std::filesystem::exists(path, ignored)) return;
    // If the content can't be read, no file is made and the reminder still carries the path.
    if (const auto bytes = Content::Instance().ReadBytes("reminders/" + name)) WriteFileAtomically(path, *bytes);
}

}  // namespace

void PushNotifications::Start() {
    center.RegisterChannel({CHANNEL, "Default", "Default"});
    // Copied before the subscriptions below, so the files are in place when an event schedules a
    // reminder.
    for (const char* name : {DATA_LEAKS_PICTURE, FOLDER_PICTURE, AFK_PICTURE}) CopyPicture(name);
    if (!center.HasPermission()) center.RequestPermission();
    Shop::Instance().onRefresh.Subscribe(*this, [this] { ResheduleNotification_DataLeaks(); });
    Notebook::Instance().onTasksUpdate.Subscribe(*this, [this] { ResheduleNotification_Folder(); });
    Afk::Instance().onUpdate.Subscribe(*this, [this] { ResheduleNotification_AfkBonus(); });
}

void PushNotifications::ResheduleNotifications() {
    center.CancelAll();
    ResheduleNotification_DataLeaks();
    ResheduleNotification_Folder();
    ResheduleNotification_AfkBonus();
}

void PushNotifications::ResheduleNotification_DataLeaks() {
    ResheduleNotification("dataleaks", Tr("PushNotifications.DataLeaksName"), Tr("PushNotifications.DataLeaksBody"),
                          DATA_LEAKS_PICTURE, Shop::Instance().PurgeTime());
}

void PushNotifications::ResheduleNotification_Folder() {
    ResheduleNotification("folder", Tr("PushNotifications.OpenFolderName"), Tr("PushNotifications.OpenFolderBody"),
                          FOLDER_PICTURE, Notebook::Instance().PurgeTime());
}

void PushNotifications::ResheduleNotification_AfkBonus() {
    // Counted from now, so each update of the idle rewards pushes the reminder back by the full
    // number of hours.
    ResheduleNotification("afk_bonus", Tr("PushNotifications.AFKbonusName"), Tr("PushNotifications.AFKbonusBody"),
                          AFK_PICTURE, UserData::Time().AddHours(Afk::Instance().MaxHours()));
}

void PushNotifications::ResheduleNotification(const std::string& id, const std::string& title, const std::string& body,
                                              const std::string& pictureName, DateTime nextTime) {
    // The earlier reminder under this id is cancelled before its number is overwritten. Without
    // that it would stay pending beside the new one, and nothing here could cancel it singly any
    // more.
    if (const auto pending = notificationsIds.find(id); pending != notificationsIds.end())
        center.Cancel(pending->second);
    notificationsIds[id] = center.Send({title, body, nextTime, ICON, PicturePath(pictureName)}, CHANNEL);
}
