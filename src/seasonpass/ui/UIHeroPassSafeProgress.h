#pragma once

#include "shell/widgets/ProgressBar.h"

/// The way to the final reward, which opens once every step is reached.
class UIHeroPassSafeProgress : public Node {
public:
    void Refresh();

private:
    Node& done = Find("done");
    ProgressBar& progress = Find<ProgressBar>("progress");
    Text& hint = Find<Text>("hint");
};
