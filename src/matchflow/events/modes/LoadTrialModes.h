#pragma once

#include "matchflow/events/Trials.h"

/// Makes every event mode from content/definitions/trials.json. `GameData` must exist.
Trials::Modes LoadTrialModes();
