/*
 * Shows a gift's icon with the player's count, either alone or against a cost, and colours the
 * caption by whether there is enough.
 */
#include "story/dialogs/ui/UIMessengerGift.h"

#include "core/UserData.h"
#include "core/services/Extensions.h"
#include "engine/scene/Theme.h"
#include "shop/gifts/GiftData.h"

REGISTER_NODE(UIMessengerGift);

namespace {

int OwnedCount(const GiftData& gift) {
    return Extensions::GetValue(UserData::Instance().Gifts(), &gift);
}

}  // namespace

void UIMessengerGift::Init(const GiftData& data) {
    const int count = OwnedCount(data);
    icon.SetSprite(data.icon);
    icon.SetGray(count <= 0);
    // A gift the player lacks still shows, as a grey icon with "x0".
    caption.SetText(Format("x{}", count));
    caption.SetColor(ThemeColor(count > 0 ? "number" : "quiet"));
}

void UIMessengerGift::Init(const GiftData& data, int maxCount) {
    const int count = OwnedCount(data);
    icon.SetSprite(data.icon);
    caption.SetText(Format("{}/{}", count, maxCount));
    // With a cost of 3, owning 2 reads "2/3" in the danger colour; 3 or more turns it good.
    caption.SetColor(ThemeColor(count >= maxCount ? "good" : "danger"));
}
