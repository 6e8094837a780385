/*
 * Keeps notifications by number and checks them all at each pump, so those due together are shown
 * in the order sent, not by their times. Showing one on the desktop starts a separate program.
 */
#include "platform/device/NotificationCenter.h"

#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

int NotificationCenter::Send(Notification notification, const std::string& channelId) {
    // The number is used up even when the channel is unknown; cancelling it then does nothing.
    ++lastNumber;
    if (channels.contains(channelId)) {
        scheduled.emplace(lastNumber, std::move(notification));
    }
    return lastNumber;
}

void NotificationCenter::Pump(DateTime now) {
    for (auto entry = scheduled.begin(); entry != scheduled.end();) {
        if (entry->second.fireTime > now) {
            ++entry;
            continue;
        }
        // Without permission a due notification is dropped, not kept until permission comes.
        if (hasPermission && presenter) {
            presenter(entry->second);
        }
        entry = scheduled.erase(entry);
    }
}

void ShowOnDesktop(const Notification& notification) {
    const std::string icon =
        "--icon=" + (notification.picture.empty() ? notification.icon : notification.picture.string());
    // No shell is involved, and after "--" the texts cannot be taken for options.
    const std::vector<const char*> arguments = {"notify-send", "--app-name=Ghostgrid",     icon.c_str(),
                                                "--",          notification.title.c_str(), notification.body.c_str(),
                                                nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments.data()), environ) ==
        0) {
        // Someone must wait for the child or it stays behind as a zombie; a detached thread does
        // so without holding up the frame.
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    }
}
