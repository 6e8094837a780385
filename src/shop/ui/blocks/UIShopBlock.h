#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "shell/widgets/PriceButton.h"

/// One offer on a page of the shop. A tap anywhere on it acts like its button.
class UIShopBlock : public Button {
public:
    /// Shows the offer as it stands now, or hides the block when there is none.
    void Init();
    virtual bool IsOnOffer() const = 0;

protected:
    void Awake() override;
    /// Counts down to `TimerEnd` in the text "timer", when there is one.
    void Update() override;
    /// Only called while `IsOnOffer`.
    virtual void Refresh() = 0;
    virtual void OnTap() = 0;
    /// When the offer ends, for a block that shows it.
    virtual std::optional<DateTime> TimerEnd() const { return std::nullopt; }

    PriceButton& btnBuy = Find<PriceButton>("btnBuy");
};
