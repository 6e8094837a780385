#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "progression/ui/UIPrizeList.h"
#include "shell/PopupBase.h"

/// The idle rewards: what an hour brings, what has piled up, and the button that collects it.
class MenuAfk : public PopupBase {
public:
    void Init(Action closeAction);

private:
    void Awake() override;
    void Update() override;

    void ShowRates();
    void Refresh();
    void Collect();

    Text& bonusValue = Find<Text>("bonusValue");
    Text& timer = Find<Text>("timer");
    ScrollView& scroll = Find<ScrollView>("scroll");
    UIPrizeList& rewards = Find<UIPrizeList>("rewards");
    Node& emptyNote = Find("emptyNote");
    Node& btnCollect = Find("btnCollect");
};
