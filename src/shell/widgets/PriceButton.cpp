#include "shell/widgets/PriceButton.h"

#include "shell/widgets/CurrencyLook.h"

REGISTER_NODE(PriceButton);

void PriceButton::SetPrice(Currency::Type type, int amount) {
    // The game takes no payments, so wherever such a price is listed it reads as one that cannot be paid.
    SetLooksUnavailable(type == Currency::Type::REAL_MONEY);
    currency.SetActive(true);
    currency.SetSprite(CurrencyIcon(type));
    price.SetText(amount);
}

void PriceButton::SetFree() {
    SetLooksUnavailable(false);
    currency.SetActive(false);
    price.SetKey("FrameShop.Free");
}
