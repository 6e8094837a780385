#pragma once

#include "core/definitions/ShopData.h"
#include "shell/PopupBase.h"
#include "shell/UI.h"

class InfoPanel;

/// The one popup for offers and banners. Choose its panel with an `Init`, then open it.
class UIInfoPopup : public PopupBase {
public:
    UIInfoPopup() : PopupBase(CloseButton::UNBOUND) {}

    // The shop's panels. These are defined with the shop's screens.
    void Init(const ShopData::Chest& chest, Currency::Type currency, bool isDouble, Action onDone);
    void Init(const ShopData::Gold& pack, const std::string& icon, Action onDone);
    void Init(const ShopData::Chips& pack, const std::string& icon, Action onDone);
    void Init(const ShopData::Medals& pack, const std::string& icon, Action onDone);
    void Init(const SkinData& skin, Currency::Type currency, Action onBuy, Action onChange);
    void InitHeroPass(HeroPassOffer offer);
    void InitPersonalOffer(Action onClosed);
    void InitAllScenes();
    // No page of the shop offers these two at present.
    void Init(const HeroData& heroData);
    void InitFads();

    // The banners.
    void InitTriggerChips(Action onClosed);
    void InitTriggerHeroPass();
    void InitTriggerSkins();
    void InitTriggerFolderBoostPopup(Action onClosed);
    void InitTriggerAllScenes();

    /// Like `MenuBase::Close`, with the sound of a purchase or of a dismissal.
    bool Close(bool isPurchase);
    void OnBackPressed() override { Close(false); }

private:
    void Update() override;
    void OnHidden() override { HidePanels(); }
    void HidePanels();

    /// Shows that panel alone.
    template <class Panel>
    Panel& Select(std::string_view id) {
        HidePanels();
        Panel& panel = Find<Panel>(id);
        panel.SetActive(true);
        hasPanel = true;
        return panel;
    }

    bool hasPanel = false;
};
