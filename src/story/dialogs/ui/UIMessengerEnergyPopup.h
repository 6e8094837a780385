#pragma once

#include "core/player/Payment.h"
#include "shell/PopupBase.h"
#include "shell/widgets/PriceButton.h"

/// Sells a refill of the reply pool, and room for one more reply.
class UIMessengerEnergyPopup : public PopupBase {
private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    // A reply or a purchase may arrive while it is open.
    void Update() override { Refresh(); }

    void Refresh();
    /// Closes without waiting; `deliver` runs once the backend has taken the chips.
    void Buy(int price, Action deliver);

    PriceButton& btnFillPool = Find<PriceButton>("btnFillPool");
    PriceButton& btnAddPool = Find<PriceButton>("btnAddPool");
    Node& addPoolOffer = Find("addPoolOffer");
    Payment payment;
};
