#pragma once

#include "core/definitions/Currency.h"
#include "engine/ui/Button.h"

/// A slot that sells the pack with the index `idx` of one currency. A tap opens the pack's purchase panel.
class UIShopPack : public Button {
public:
    /// Shows the pack as it is priced now. `onBought` runs after a purchase.
    void Init(Action onBought = {});

protected:
    void Configure(Attributes& attributes) override;
    void Awake() override;
    virtual void Refresh() = 0;

    /// `name` is the currency as its texts spell it, and `art` as its pictures do.
    template <class Pack>
    void ShowPack(const Pack& pack, std::string_view name, std::string_view art, Currency::Type paidIn);

    int idx = 0;

private:
    Action openPanel;
    Action onDone;
};

class UIShopGold : public UIShopPack {
    void Refresh() override;
};

class UIShopChips : public UIShopPack {
    void Refresh() override;
};

class UIShopMedals : public UIShopPack {
    void Refresh() override;
};
