/*
 * Prints the version once, then copies the network queue's progress to the bar at every update.
 */
#include "shell/boot/MenuLoading.h"

#include "core/Net.h"
#include "engine/run/Application.h"

REGISTER_NODE(MenuLoading);

void MenuLoading::Init() {
    progress.SetValue(0);
    version.SetText(Application::Version());
}

void MenuLoading::Update() {
    progress.SetValue(Net::Instance().QueueProgress());
}
