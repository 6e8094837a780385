#pragma once

struct Platform;

/// Prepares the outside services. Runs once, before the login.
void Startup(Platform& platform);
