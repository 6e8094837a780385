#pragma once

#include "engine/anim/Skeleton.h"
#include "heroes/chests/Chest.h"
#include "heroes/chests/ui/UIChestCard.h"
#include "heroes/chests/ui/UIChestOverviewCard.h"
#include "shell/MenuBase.h"

/// Opens a chest or a gift box: the animation, each prize in turn, and then all of them together.
class MenuChestOpen : public MenuBase {
public:
    /// A chest of the inventory, which the backend must unlock first.
    void Init(const Chest& chest, Action onClosed);
    /// A fresh chest, which is rolled and granted at once. `addHeroes` are granted already, and are only shown with its
    /// content.
    void Init(const ChestData& chestData, const OrderedMap<const HeroData*, int>& addHeroes, Action onClosed);
    /// A content that is granted already.
    void Init(const ChestData& chestData, const ChestReward& reward, Action onClosed);
    /// Gifts that are granted already.
    void Init(const std::vector<const GiftData*>& gifts, bool isParty, Action onClosed);

    void Hide() override;
    void OnBackPressed() override {}
    bool OnPointerClick(const PointerEvent& event) override;
    bool ShowsPrize() const override { return true; }

private:
    enum class Phase { OPENING, REVEALING, OVERVIEW };

    /// One prize, as it is revealed and as it is summed up.
    struct Prize {
        Action reveal;
        std::function<void(UIChestOverviewCard&)> fill;
    };

    void Prepare(const std::string& name, Action onClosed);
    void PlayChest(const ChestData& chestData, Action onClosed, Action onOpen);
    void PlayOpening(const std::string& rig, const std::string& kind, const std::string& sound, Action onOpen);
    Routine CloseWhenOnTop();

    void InitRewards(const ChestReward& reward);
    void InitRewards(const std::vector<const GiftData*>& gifts);
    void RevealHero(const HeroData& heroData, int count);
    void StartReveals();
    void NextReward();
    Routine WaitNextReward();
    void ShowOverview();
    Node& ChooseContainer();

    Text& title = Find<Text>("title");
    Node& chestPlace = Find("chestPlace");
    Skeleton& chestAnim = Find<Skeleton>("chestAnim");
    Text& remaining = Find<Text>("remaining");
    UIChestCard& card = Find<UIChestCard>("card");
    UIChestCurrency& currency = Find<UIChestCurrency>("currency");
    Node& overview = Find("overview");

    Phase phase = Phase::OPENING;
    std::vector<Prize> prizes;
    int revealedCount = 0;
    RoutineHandle waitNextRewardCoroutine;
};
