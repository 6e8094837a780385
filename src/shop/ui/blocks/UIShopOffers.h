#pragma once

#include "shop/ui/blocks/UIShopBlock.h"

// The banners that only announce an offer; a tap opens its panel.

/// The big chest of a player's first week, or later the top chest.
class UIShopBoost : public UIShopBlock {
public:
    bool IsOnOffer() const override;

private:
    std::optional<DateTime> TimerEnd() const override;
    void Refresh() override;
    void OnTap() override;
};

/// The premium season pass, until the player has it.
class UIShopHeroPass : public UIShopBlock {
public:
    bool IsOnOffer() const override;

private:
    std::optional<DateTime> TimerEnd() const override;
    void Refresh() override;
    void OnTap() override;
};

/// The personal offer, while it lasts.
class UIShopPersonalOffer : public UIShopBlock {
public:
    bool IsOnOffer() const override;

private:
    std::optional<DateTime> TimerEnd() const override;
    void Refresh() override;
    void OnTap() override;
};

/// Every scene of every hero.
class UIShopAllScenes : public UIShopBlock {
public:
    bool IsOnOffer() const override;

private:
    void Refresh() override;
    void OnTap() override;
};

/// A week of double cards. It shows its price and nothing more, and no page holds it at present.
class UIShopFads : public UIShopBlock {
public:
    bool IsOnOffer() const override { return true; }

private:
    void Refresh() override;
    void OnTap() override {}
};
