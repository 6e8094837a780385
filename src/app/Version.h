#pragma once

/// The title data "config" lists the versions that may log in.
inline constexpr const char* APP_VERSION = "1.0.0";
