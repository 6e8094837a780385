#pragma once

#include "shell/popups/InfoPanel.h"
#include "shell/widgets/PriceButton.h"

/// A panel of the info popup that shows one offer above its buy button.
class UIShopPanel : public InfoPanel {
protected:
    void Awake() override;
    /// The game takes no payments, so a price in real money disables the button and says why.
    void SetPrice(Currency::Type currency, int amount);
    virtual void OnBtnBuyClick() {}

    Text& title = Find<Text>("title");
    PriceButton& btnBuy = Find<PriceButton>("btnBuy");
    Text& buyNote = Find<Text>("buyNote");
};
