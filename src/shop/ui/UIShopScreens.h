#pragma once

#include "engine/scene/Node.h"

/// A page of the shop. It refreshes whatever offers its layout holds, and shows each while it is on offer.
class UIShopScreen : public Node {
public:
    virtual void Refresh();

protected:
    void Update() override;
    void ScrollToItem(const Node& section) const;
};

/// The daily cards, the skin on sale and the timed offers.
class UIShopSalesScreen : public UIShopScreen {
public:
    void ScrollToCards() const { ScrollToItem(Find("dataLeaksBlock")); }
};

/// Chests, the gift box and the currency packs.
class UIShopResourcesScreen : public UIShopScreen {
public:
    void ScrollToGold() const { ScrollToItem(Find("goldBlock")); }
    void ScrollToChips() const { ScrollToItem(Find("chipsBlock")); }

private:
    void Update() override;
};
