/*
 * Keeps both offers' prices and buttons current while open, and passes either purchase through the
 * same payment steps.
 */
#include "story/dialogs/ui/UIMessengerEnergyPopup.h"

#include "core/services/SfxPlayer.h"
#include "story/dialogs/Replies.h"

REGISTER_NODE(UIMessengerEnergyPopup);

void UIMessengerEnergyPopup::Awake() {
    BindButton(btnFillPool, [this] { Buy(Replies::FillPrice(), Replies::Fill); });
    // Refresh hides this offer when there is no price, so a tap on it finds one.
    BindButton(btnAddPool, [this] { Buy(Replies::EnlargePrice().value(), Replies::Enlarge); });
}

void UIMessengerEnergyPopup::Refresh() {
    btnFillPool.SetPrice(Currency::Type::CHIPS, Replies::FillPrice());
    btnFillPool.SetInteractable(Replies::CanFill());

    const std::optional<int> addPoolPrice = Replies::EnlargePrice();
    addPoolOffer.SetActive(addPoolPrice.has_value());
    if (addPoolPrice) btnAddPool.SetPrice(Currency::Type::CHIPS, *addPoolPrice);
    btnAddPool.SetInteractable(Replies::CanEnlarge());
}

void UIMessengerEnergyPopup::Buy(int price, Action deliver) {
    // If the payment cannot begin, nothing is charged and the popup stays open.
    if (!payment.Begin(Currency::Type::CHIPS, price)) return;
    SfxPlayer::Instance().PlayPurchase();
    // The popup closes before the charge is confirmed, so the callback owns its copy of the
    // delivery.
    payment.Charge([this, deliver = std::move(deliver)] {
        deliver();
        payment.Complete();
    });
    Close();
}
