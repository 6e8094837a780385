/*
 * Binds the shared buy button to the virtual OnBtnBuyClick; an override of Awake must call this
 * one, or the button stays unbound.
 */
#include "shop/ui/panels/UIShopPanel.h"

#include "shell/MenuBase.h"

void UIShopPanel::Awake() {
    BindButton(btnBuy, [this] { OnBtnBuyClick(); });
}

void UIShopPanel::SetPrice(Currency::Type currency, int amount) {
    const bool isForSale = currency != Currency::Type::REAL_MONEY;
    btnBuy.SetPrice(currency, amount);
    btnBuy.SetInteractable(isForSale);
    buyNote.SetActive(!isForSale);
}
