/*
 * Fills one row of the progress road from the steps and points held by Progress.
 * UIProgressBlock::Init picks which of its child widgets to show and hands each visible one its
 * step. The shared base then sets the threshold, bar, knob and ruler, and the virtual SetReward
 * lets each subclass fill in its prize. Nothing here listens for changes, so new points or a
 * collected step need another Init.
 */
#include "progression/road/ui/UIProgressBlock.h"

#include "core/GameData.h"
#include "core/definitions/ChestData.h"
#include "engine/scene/Theme.h"
#include "progression/road/ui/UIProgressSegments.h"
#include "progression/ui/UIPrizeList.h"
#include "shell/widgets/CurrencyLook.h"

REGISTER_NODE(UIProgressStep);
REGISTER_NODE(UIProgressStepArena);
REGISTER_NODE(UIProgressBlock);

void UIProgressStepBase::Init(const Progress::Step& step) {
    InitProgress(step);
    SetReward(step);
}

// The track of a step runs from the previous threshold to its own. With thresholds 100 and 150 and
// 120 points, reached is 20 / 50 = 0.4, the knob sits at 0.4 of the height and the ruler gets 50
// segments.
void UIProgressStepBase::InitProgress(const Progress::Step& step) {
    value.SetText(step.value);
    Find("valueBack").SetColor(ThemeColor(step.IsReady() ? "main" : "panel"));
    // Uses the id as an index into Steps(), so ids must match positions. The first step is
    // measured from 0.
    const int previous = step.id > 0 ? Progress::Instance().Steps()[step.id - 1].value : 0;
    const int points = Progress::Instance().Value();
    // The bar fills from the milestone below as far as the points have come: what the track has left is 1 - reached.
    const float reached = Fraction(points - previous, step.value - previous);
    progress.SetFill(reached);
    // The range is half open so that neighbouring steps don't both show the knob: at exactly 100
    // points it stands at the start of the 100 to 150 stretch, not at the end of the one below.
    knob.SetActive(points >= previous && points < step.value);
    knob.SetAnchors({0.5f, reached}, {0.5f, reached});
    Find<UIProgressSegments>("progressSegments").SetSegmentsCount(step.value - previous);
}

void UIProgressStep::SetReward(const Progress::Step& step) {
    const HeroData* heroData = GameData::Instance().FindHero(step.reward.heroId);
    hero.SetActive(heroData != nullptr);
    resource.Parent()->SetActive(!heroData);
    if (heroData) {
        ShowHero(*heroData, step.reward.heroLevel);
    } else {
        ShowResource(step.reward);
    }
    // A prize waiting to be collected outranks the gold card of a hero. Once collected, a hero
    // step goes back to gold.
    const bool isWaiting = step.IsReady() && !step.IsCollected();
    card.SetBackground(isWaiting ? "ui/panelOwn" : heroData ? "ui/panelGold" : "ui/panel");
    Find("done").SetActive(step.IsCollected());
}

void UIProgressStep::ShowHero(const HeroData& heroData, int level) {
    Find<Image>("heroIcon").SetSprite(heroData.dossierIcon);
    Find<Text>("heroName").SetText(heroData.heroName);
    Find<Image>("heroRank").SetSprite(heroData.tier->icon);
    Find<Text>("heroLevel").SetKey("HeroLevel.Short", level);
}

void UIProgressStep::ShowResource(const Progress::Reward& reward) {
    if (const ChestData* chest = GameData::Instance().FindChest(reward.chestId)) {
        resource.SetSprite(chest->icon);
        resourceCaption.SetSource([chest] { return chest->GetName(); });
    } else if (reward.chips > 0 || reward.gold > 0) {
        // Chips win over gold: a reward of 10 chips and 500 gold shows only the chips.
        const Currency::Type type = reward.chips > 0 ? Currency::Type::CHIPS : Currency::Type::GOLD;
        const int amount = reward.chips > 0 ? reward.chips : reward.gold;
        resource.SetSprite(CurrencyIcon(type));
        resourceCaption.SetSource(
            [=] { return Format("{} <color=number>x{}</color>", Currency::GetName(type), amount); });
    } else {
        // Clears what an earlier Init may have left in the widget.
        resource.SetSprite("");
        resourceCaption.SetText("");
    }
}

void UIProgressStepArena::SetReward(const Progress::Step& step) {
    const Progress::Reward& reward = step.reward;
    const auto& arenas = GameData::Instance().arenas;
    // Needs at least one arena, since the upper bound must not fall below 0. Ids count from 0 and
    // texts from 1: id 2 shows number 3 and the key ArenaData.Name3.
    const int arenaId = std::clamp(reward.arenaId, 0, Count(arenas) - 1);
    Find<Image>("arenaIcon").SetSprite(arenas[arenaId]->progressMap);
    Find<Text>("arenaNumber").SetKey("FrameArena.Number", arenaId + 1);
    Find<Text>("arenaName").SetKey(Format("ArenaData.Name{}", arenaId + 1));

    auto& rewards = Find<UIPrizeList>("rewards");
    rewards.Clear();
    rewards.AddCurrency(Currency::Type::KEYS_C, reward.keyC);
    rewards.AddCurrency(Currency::Type::KEYS_B, reward.keyB);
    rewards.AddCurrency(Currency::Type::GOLD, reward.gold);
    rewards.AddCurrency(Currency::Type::CHIPS, reward.chips);
    // Runs after the currencies are added, because it marks the slots that exist by then. A
    // collected step swaps each count for the done mark.
    for (const Node* slot : rewards.Children()) {
        slot->Find("done").SetActive(step.IsCollected());
        slot->Find("count").SetActive(!step.IsCollected());
    }
}

void UIProgressBlock::Init(int firstStepId) {
    stepId = firstStepId;
    const std::vector<Progress::Step>& steps = Progress::Instance().Steps();
    const auto show = [&](UIProgressStepBase& widget, int id, bool isWanted) {
        // An id past the end hides the widget and is never read from the list. With 7 steps, the
        // row starting at 6 shows only its right side.
        widget.SetActive(isWanted && id < Count(steps));
        if (widget.ActiveSelf()) widget.Init(steps[id]);
    };
    // An arenaId of 0 means no arena. The bounds check comes first, as the row may start past the
    // last step.
    const bool isArena = stepId < Count(steps) && steps[stepId].reward.arenaId != 0;
    show(stepArena, stepId, isArena);
    show(stepRight, stepId, !isArena);
    show(stepLeft, stepId + 1, !isArena);
}
