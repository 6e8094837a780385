#pragma once

#include "shell/MenuBase.h"

/// Covers the main menu below its top bar, whose counters then show chips and arena tickets.
class MenuArena : public MenuBase {
public:
    void Show() override;
    void Hide() override;
};
