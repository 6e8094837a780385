#pragma once

#include "platform/BackendClient.h"
#include "platform/device/Analytics.h"
#include "platform/device/NotificationCenter.h"
#include "platform/device/StoreSignIn.h"

/// What a distributor configures.
struct PlatformSettings {
    std::string titleId;
    std::string analyticsKey;

    /// From GHOSTGRID_TITLE_ID and GHOSTGRID_ANALYTICS_KEY.
    static PlatformSettings FromEnvironment();
};

/// The outside services of one run of the game. Destroying it waits for the outstanding backend writes.
struct Platform {
    Platform(Transport& transport, StoreAccount account, PlatformSettings settings = {},
             NotificationCenter::Presenter presenter = {});

    /// Delivers answers and due notifications. Call once a frame, with the date, which the notifications fall due by,
    /// and the monotonic clock, which times the backend's repeats.
    void Pump(DateTime now, TimeSpan elapsed);

    const PlatformSettings settings;
    BackendClient backend;
    StoreSignIn store;
    Analytics analytics;
    NotificationCenter notifications;
};
