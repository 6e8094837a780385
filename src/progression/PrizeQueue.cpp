/*
 * Holds one opener per prize and runs them in the order they were added. Each opener gets a close
 * action that calls `DequeueReward` again, until the queue is empty.
 */
#include "progression/PrizeQueue.h"

#include "core/GameData.h"
#include "heroes/chests/Chest.h"
#include "shell/UI.h"

void PrizeQueue::AddCurrency(Currency::Type type, int count) {
    openers.emplace_back([=](Action onClose) { UI::Instance().ShowRewardPopup(type, count, std::move(onClose)); });
}

void PrizeQueue::AddChest(const std::string& chestId) {
    const ChestData* chest = GameData::Instance().FindChest(chestId);
    if (!chest) return;
    const ChestReward contents = Chest(*chest).Open();
    openers.emplace_back(
        [chest, contents](Action onClose) { UI::Instance().ShowChestOpen(*chest, contents, std::move(onClose)); });
}

void PrizeQueue::AddNewHero(const HeroData& hero) {
    // Captures a reference, so the hero data must outlive its turn in the queue.
    openers.emplace_back([&hero](Action onClose) { UI::Instance().ShowNewHero(hero, std::move(onClose)); });
}

void PrizeQueue::DequeueReward() {
    if (openers.empty()) return;
    // Taken off the queue before it runs, so a screen that closes at once finds the next prize in
    // front.
    const auto open = std::move(openers.front());
    openers.pop_front();
    open(Guard([this] { DequeueReward(); }));
}
