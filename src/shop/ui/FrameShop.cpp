/*
 * Keeps the shop's three pages current and fits the currency display to the page in view. OnEnable
 * refreshes them all, and so does a change in the shop, the events or the language. Page switches
 * arrive through the tabs' onSwitch at OnPageSwitch, which picks the currencies to show.
 */
#include "shop/ui/FrameShop.h"

#include "engine/assets/TextTable.h"
#include "engine/ui/ScrollView.h"
#include "matchflow/events/Trials.h"
#include "matchflow/events/ui/UIPartyDataPage.h"
#include "shell/UI.h"
#include "shell/controls/UITabs.h"
#include "shell/main/MenuMain.h"
#include "shop/Shop.h"
#include "shop/ui/UIShopScreens.h"

REGISTER_NODE(FrameShop);

FrameShop::FrameShop()
    : pageSwitch(Find<UITabs>("pageSwitch")),
      salesScreen(Find<UIShopSalesScreen>("salesScreen")),
      resourcesScreen(Find<UIShopResourcesScreen>("resourcesScreen")),
      limitedDataPage(Find<UIPartyDataPage>("limitedDataPage")) {}

void FrameShop::Awake() {
    pageSwitch.onSwitch.Subscribe([this](int idx) { OnPageSwitch(idx); });
    for (Event<>* change :
         {&Shop::Instance().onRefresh, &Trials::Instance().onRefresh, &TextTable::Instance().onLanguageChange}) {
        change->Subscribe(*this, [this] {
            // A hidden tab can skip the work, because OnEnable refreshes everything when it is
            // shown again.
            if (ActiveInHierarchy()) Refresh();
        });
    }
}

void FrameShop::OnEnable() {
    // Each visit starts on the first page, with the lists scrolled back to their start.
    ShowPage(0);
    Refresh();
    for (ScrollView* page : FindAll<ScrollView>()) page->SetOffset(0);
}

void FrameShop::OnDisable() {
    // Medals are of no interest outside the event's page.
    if (pageSwitch.Page() == EVENT_PAGE) ShowPage(0);
}

void FrameShop::ShowPage(int idx) {
    pageSwitch.ShowPage(idx);
}

void FrameShop::Refresh() {
    salesScreen.Refresh();
    resourcesScreen.Refresh();
    limitedDataPage.Refresh();
}

void FrameShop::OnPageSwitch(int idx) {
    // Page 2 shows medals and gold, the others chips and gold.
    const Currency::Type first = idx == EVENT_PAGE ? Currency::Type::MEDALS : Currency::Type::CHIPS;
    UI::Instance().Screen<MenuMain>().ShowCurrencies(first, Currency::Type::GOLD);
}
