#pragma once

#include "engine/base/DateTime.h"
#include "shell/popups/UIInfoPopup.h"
#include "shell/widgets/PriceButton.h"

/// One offer on a page of the shop. A tap anywhere on it acts like its button.
class UIShopBlock : public Button {
public:
    /// Shows the offer as it stands now, or hides the block when there is none.
    void Init();
    virtual bool IsOnOffer() const = 0;

protected:
    void Awake() override;
    /// Only called while `IsOnOffer`.
    virtual void Refresh() = 0;
    virtual void OnTap() = 0;

    /// Writes the time left until `end` into the text "timer".
    void ShowTimer(DateTime end);
    static UIInfoPopup& InfoPopup() { return UI::Instance().Screen<UIInfoPopup>(); }

    PriceButton& btnBuy = Find<PriceButton>("btnBuy");
};
