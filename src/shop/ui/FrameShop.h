#pragma once

#include "engine/scene/Node.h"

class UIPartyDataPage;
class UIShopResourcesScreen;
class UIShopSalesScreen;
class UITabs;

/// The main menu's shop tab: timed offers, supplies and the event's goods, each on a page of its own.
class FrameShop : public Node {
public:
    static constexpr int EVENT_PAGE = 2;

    FrameShop();

    void ShowPage(int idx);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnPageSwitch(int idx);

    UITabs& pageSwitch;
    UIShopSalesScreen& salesScreen;
    UIShopResourcesScreen& resourcesScreen;
    UIPartyDataPage& limitedDataPage;
};
