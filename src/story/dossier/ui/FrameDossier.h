#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/ui/ScrollView.h"
#include "shell/MenuBase.h"
#include "shell/controls/UITabs.h"

class UIDossierAgentItem;

/// The crew's files, one card for each hero that the player has, and the comics on a second page.
class FrameDossier : public MenuBase {
public:
    void Show() override;
    void Hide() override;

private:
    /// Heroes who joined since the last visit get their cards at the end.
    void SpawnAgentsItems();
    void OnAgentItemClick(UIDossierAgentItem& item);

    UITabs& pageSwitch = Find<UITabs>("pageSwitch");
    ScrollView& agentsDeck = Find<ScrollView>("agentsDeck");
    /// By hero id.
    OrderedMap<std::string, UIDossierAgentItem*> agentsItems;
    TweenChain glide;
};
