#include "matchflow/result/UIResultReward.h"

#include "core/GameData.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"
#include "shell/widgets/CurrencyLook.h"

REGISTER_NODE(UIResultReward);

void UIResultReward::Configure(Attributes& attributes) {
    Button::Configure(attributes);
    attributes("valueDelay", valueDelay);
}

void UIResultReward::Awake() {
    BindButton(*this, [] { UI::Instance().ShowReaderFAQ("Leaderboard"); });
}

namespace {

/// The kinds that the slot has a picture for; any other keeps the picture that the slot had.
bool HasPicture(Currency::Type type, int count) {
    using enum Currency::Type;
    switch (type) {
        case CHIPS:
        case GOLD:
        case MEDALS:
        case CAKES:
        case HERO_POINTS:
        case CROWNS:
        case NANOFIBER:
        case PROGRESS_POINTS: return true;
        case CUPS: return count > 0;
        default: return false;
    }
}

}  // namespace

void UIResultReward::Init(Currency::Type type, int count) {
    const bool isEmpty = type == Currency::Type::NONE;
    frame.ApplyStyle(isEmpty ? "emptySlot" : "filledSlot");
    if (HasPicture(type, count)) icon.SetSprite(CurrencyIcon(type));
    icon.SetActive(!isEmpty);
    ShowValue(count, count > 0 ? "x" : "-", type == Currency::Type::CROWNS);
}

void UIResultReward::Init(TierData::Rarity rarity, int count) {
    frame.ApplyStyle("filledSlot");
    icon.SetSprite(GameData::Instance().Tier(rarity).cardIcon);
    icon.SetActive(true);
    ShowValue(count, "x", false);
}

void UIResultReward::ShowValue(int count, const std::string& prefix, bool hasHelp) {
    faq.SetActive(hasHelp);
    SetInputEnabled(hasHelp);

    StopAllRoutines();
    value.SetActive(false);
    if (count == 0) return;
    // Counted from the first one, since a count from none reads "x0" for most of a small count. Set anew, for a
    // counter keeps its text when only the prefix changes: a loss of what the slot last showed as a gain would read as
    // that gain.
    value.SetValue(0, "", false);
    value.SetValue(1, prefix, false);
    value.SetValue(std::abs(count), prefix, true);
    After(valueDelay, [this] { value.SetActive(true); });
}
