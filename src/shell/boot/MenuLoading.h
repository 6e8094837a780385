#pragma once

#include "engine/ui/Text.h"
#include "shell/MenuBase.h"
#include "shell/widgets/ProgressBar.h"

/// Stands while the login runs, and shows how far it has come.
class MenuLoading : public MenuBase {
public:
    void Init();
    void OnBackPressed() override {}

private:
    void Update() override;

    ProgressBar& progress = Find<ProgressBar>("progress");
    Text& version = Find<Text>("version");
};
