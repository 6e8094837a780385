/*
 * Fills one answer with its text, its send button and a slot for each gift it costs, and leaves
 * the sending to the callback.
 */
#include "story/dialogs/ui/UIMessengerChoice.h"

#include "core/GameData.h"
#include "shell/MenuBase.h"
#include "story/dialogs/Dialog.h"
#include "story/dialogs/Replies.h"
#include "story/dialogs/ui/UIMessengerGift.h"

REGISTER_NODE(UIMessengerChoice);

void UIMessengerChoice::Init(std::string line, const Dialog& dialog, const DialogData::Response& response,
                             Action onSend) {
    Find<Text>("caption").SetText(std::move(line));
    btnSend.SetInteractable(Replies::CanPayGifts(dialog, response));
    BindButton(btnSend, std::move(onSend));
    for (const DialogData::Response::Gift& cost : response.gifts) {
        const GiftData* gift = GameData::Instance().FindGift(cost.itemId);
        // Once the dialog is rewarded no cost is shown, and a gift id that the game data does not
        // know is skipped.
        if (gift && !dialog.IsRewarded()) gifts.Add<UIMessengerGift>().Init(*gift, cost.count);
    }
    // Hides the row when no slot was added.
    gifts.SetActive(gifts.ChildCount() > 0);
}
