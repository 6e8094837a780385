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

void UIResultReward::Init(Currency::Type type, int count) {
    Fill(CurrencyIcon(type), count, type == Currency::Type::CROWNS);
}

void UIResultReward::Init(TierData::Rarity rarity, int count) {
    Fill(GameData::Instance().Tier(rarity).cardIcon, count, false);
}

void UIResultReward::Fill(const std::string& picture, int count, bool hasHelp) {
    frame.ApplyStyle(picture.empty() ? "emptySlot" : "filledSlot");
    icon.SetSprite(picture);
    faq.SetActive(hasHelp);
    SetInputEnabled(hasHelp);

    StopAllRoutines();
    value.SetActive(false);
    if (count == 0) return;
    // Counted from nothing, for a counter keeps its text when only the prefix changes: a loss of what the slot last
    // showed as a gain would read as that gain.
    value.SetValue(0, "", false);
    value.SetValue(std::abs(count), count > 0 ? "x" : "-", true);
    After(valueDelay, [this] { value.SetActive(true); });
}
