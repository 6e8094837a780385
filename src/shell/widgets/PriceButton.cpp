#include "shell/widgets/PriceButton.h"

#include "shell/widgets/CurrencyLook.h"

REGISTER_NODE(PriceButton);

void PriceButton::SetPrice(Currency::Type type, int amount) {
    currency.SetActive(true);
    currency.SetSprite(CurrencyIcon(type));
    price.SetText(amount);
}

void PriceButton::SetFree() {
    currency.SetActive(false);
    price.SetKey("FrameShop.Free");
}
