/*
 * Opens the store, then turns analytics logging on before initialising analytics.
 */
#include "core/services/Startup.h"

#include "platform/Platform.h"

void Startup(Platform& platform) {
    platform.store.Initialize();
    platform.analytics.SetLogging(true);
    platform.analytics.Init(platform.settings.analyticsKey);
}
