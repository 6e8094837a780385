#pragma once

#include "matchflow/events/modes/tasks/TrialTrickery.h"
#include "matchflow/events/widgets/TrialWidget.h"
#include "matchflow/events/widgets/UITileOrder.h"

/// The toy on stage and the tiles that it asks for. A toy that has had them hops away.
class UIGameTrickery : public ModeWidget<TrialTrickery> {
private:
    void Init() override;
    void Refresh();

    UITileOrder& order = Find<UITileOrder>("order");
    const std::vector<Node*> toys = Find("toys").Children();

    Node* shownToy = nullptr;
};
