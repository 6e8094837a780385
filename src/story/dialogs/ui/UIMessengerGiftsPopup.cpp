/*
 * Fills a slot for each gift whenever the popup is shown, so the counts are current each time.
 */
#include "story/dialogs/ui/UIMessengerGiftsPopup.h"

#include "core/GameData.h"
#include "story/dialogs/ui/UIMessengerGift.h"

REGISTER_NODE(UIMessengerGiftsPopup);

void UIMessengerGiftsPopup::Show() {
    PopupBase::Show();
    gifts.Populate<UIMessengerGift>(GameData::Instance().gifts,
                                    [](UIMessengerGift& slot, const GiftData* gift) { slot.Init(*gift); });
}
