/*
 * Shows one stored match with its heroes' cards, and hands its own copy of the match to the
 * callback when pressed.
 */
#include "matchflow/training/UITrainingItem.h"

#include "matchflow/training/RecordedMatch.h"
#include "shell/MenuBase.h"

REGISTER_NODE(UITrainingItem);

void UITrainingItem::Awake() {
    BindButton(*this, [this] {
        // A copy runs, because the list may bind this item anew.
        const auto pick = onPick;
        pick(data);
    });
}

void UITrainingItem::Init(const GameStats& training, std::function<void(const GameStats&)> onPicked) {
    data = training;
    onPick = std::move(onPicked);
    caption.SetKey("MenuTraining.Item", data.Code());
    score.SetKey("MenuTraining.Score", data.Score());
    for (int i = 0; i < Count(cards); ++i) {
        // Null stands both for a card beyond the match's heroes and for a hero the game no longer
        // has; either way the card is hidden.
        const HeroData* hero = i < Count(data.heroes) ? FindRecordedHero(data.heroes[i].id) : nullptr;
        cards[i]->SetActive(hero != nullptr);
        if (hero) cards[i]->Init(*hero, data.heroes[i].rankOffset, data.heroes[i].level);
    }
}
