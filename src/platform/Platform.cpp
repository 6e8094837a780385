/*
 * Builds the outside services from one set of settings and pumps them in turn.
 */
#include "platform/Platform.h"

#include <cstdlib>

namespace {

// An unset variable reads as empty, since a string cannot be built from null.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

PlatformSettings PlatformSettings::FromEnvironment() {
    return {Variable("GHOSTGRID_TITLE_ID"), Variable("GHOSTGRID_ANALYTICS_KEY")};
}

// The parameter has been moved from by the time `backend` is made, hence `this->settings`, which
// must stay declared before `backend`.
Platform::Platform(Transport& transport, StoreAccount account, PlatformSettings settings,
                   NotificationCenter::Presenter presenter)
    : settings(std::move(settings)),
      backend(transport, this->settings.titleId),
      store(std::move(account)),
      notifications(std::move(presenter)) {}

void Platform::Pump(DateTime now, TimeSpan elapsed) {
    store.Pump();
    backend.Pump(elapsed);
    notifications.Pump(now);
}
