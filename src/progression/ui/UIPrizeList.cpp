/*
 * Grows a list of prize nodes by one for each prize added.
 */
#include "progression/ui/UIPrizeList.h"

#include "shell/widgets/CurrencyLook.h"
#include "shell/widgets/UIPopupReward.h"

REGISTER_NODE(UIPrizeList);

void UIPrizeList::Clear() {
    shownCount = 0;
    Populate<UIPopupReward>(0);
}

void UIPrizeList::AddPrize(const std::string& icon, int count) {
    // Asks for one node more than before and fills the last, which is the new one.
    Populate<UIPopupReward>(++shownCount).back()->InitCounted(icon, count);
}

void UIPrizeList::AddCurrency(Currency::Type type, int count) {
    if (count > 0) AddPrize(CurrencyIcon(type), count);
}
