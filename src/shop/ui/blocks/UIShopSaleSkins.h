#pragma once

#include "shop/ui/blocks/UIShopBlock.h"

struct SkinData;

/// The skin of the day, on its hero.
class UIShopSaleSkins : public UIShopBlock {
public:
    bool IsOnOffer() const override;

private:
    void Update() override;
    void Refresh() override;
    void OnTap() override;
    std::optional<DateTime> TimerEnd() const override;

    const SkinData* skin = nullptr;
};
