#pragma once

#include "shop/ui/blocks/UIShopBlock.h"

/// Sells a gift box for chips, at one tap.
class UIShopGift : public UIShopBlock {
public:
    bool IsOnOffer() const override { return true; }

private:
    void Refresh() override;
    void OnTap() override;
};

/// Sells the running event's gift box for medals, at one tap.
class UIShopGiftParty : public UIShopBlock {
public:
    bool IsOnOffer() const override;

private:
    void Refresh() override;
    void OnTap() override;
};
