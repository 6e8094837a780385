#pragma once

#include "engine/scene/Node.h"

/// A page of the shop. It refreshes whatever offers its layout holds, and shows each while it is on offer.
class UIShopScreen : public Node {
public:
    virtual void Refresh();

protected:
    void Update() override;
};

/// The daily cards, the skin on sale and the timed offers.
class UIShopSalesScreen : public UIShopScreen {};

/// Chests, the gift box and the currency packs.
class UIShopResourcesScreen : public UIShopScreen {
private:
    void Update() override;
};
