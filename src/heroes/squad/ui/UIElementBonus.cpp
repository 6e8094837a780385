/*
 * Sums one element's bonuses over the player's heroes and moves a bar to that sum's share of the
 * strongest element's. A change in one element can alter the highest sum, so the other bars need a
 * Refresh along with it.
 */
#include "heroes/squad/ui/UIElementBonus.h"

#include "core/GameData.h"
#include "core/UserData.h"

REGISTER_NODE(UIElementBonus);

namespace {

float BonusOf(const ElementData* element) {
    const UserData& user = UserData::Instance();
    float sum = 0;
    // A hero in the hand can count in both loops, with a different bonus in each.
    for (const Hero* hero : user.Hand()) sum += hero->Element() == element ? hero->ElementBonus() : 0;
    for (const Hero* hero : user.AvailableHeroes()) sum += hero->Element() == element ? hero->CollectionBonus() : 0;
    return sum;
}

float HighestBonus() {
    float highest = 0;
    for (const ElementData* element : GameData::Instance().elements) highest = std::max(highest, BonusOf(element));
    return highest;
}

}  // namespace

void UIElementBonus::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    attributes("timer", timer);
}

void UIElementBonus::Init(const ElementData& shownElement) {
    element = &shownElement;
    Find<Image>("icon").SetSprite(element->icon);
    fill.SetColor(element->statColor);
}

void UIElementBonus::Refresh() {
    const float bonus = BonusOf(element);
    value.SetValue(RoundToInt(bonus), "", true);
    const auto setLength = [this](float length) { fill.SetFill(length); };
    // The old run must end first, or two would set the same fill. A bonus of 30 beside a highest
    // of 60 heads for half.
    growth.Stop();
    // In real time, as its number counts: the squad lesson holds the game's time over this screen.
    growth = Tween().RealTime().Value(fill.Fill(), Fraction(bonus, HighestBonus()), timer, setLength, Ease::LINEAR);
    growth.Then([this] { onUpdateDone(); });
}
