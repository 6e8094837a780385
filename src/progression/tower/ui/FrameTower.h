#pragma once

#include <vector>

#include "engine/anim/Skeleton.h"
#include "progression/tower/ui/UITowerCard.h"
#include "progression/tower/ui/UITowerLevels.h"
#include "shell/MenuBase.h"
#include "shell/widgets/PriceButton.h"

/// Plays a run of the tower floor by floor. The rules and the total are in `Tower`.
class FrameTower : public MenuBase {
public:
    void Show() override;
    /// Asks before a run is left.
    void OnBackPressed() override;

    /// 0 before the start, and one more than the top floor once that is won.
    int CurrentFloor() const { return currentFloor; }

private:
    void Awake() override;
    void Update() override;

    void StartForFree();
    void StartForChips();
    void BeginRun();

    void SpawnCards();
    /// Deals `rewards` to the cards other than `skipped`, under faces in another order.
    void Deal(const std::vector<TowerReward>& rewards, const UITowerCard* skipped);
    void HideCards();
    void ChooseCard(UITowerCard& chosen);
    /// Where the `index`th of `count` cards that were not chosen goes to show its face.
    Vec2 RemainingPlace(int index, int count) const;
    Routine MeetRobot(const UITowerCard& robot);
    void SetReplayState(const UITowerCard& robot);
    Routine WinFloor(TowerReward reward);
    void RideToCurrentFloor();
    void RefreshCounters(bool animate);

    Skeleton& liftAnim = Find<Skeleton>("liftAnim");
    Skeleton& jessicaAnim = Find<Skeleton>("jessicaAnim");  ///< The lift's host.
    UITowerLevels& levels = Find<UITowerLevels>("levels");
    std::vector<UITowerCard*> cards = FindAll<UITowerCard>();
    Node& explanationText = Find("explanationText");
    Node& cardClickInfo = Find("cardClickInfo");
    Text& timer = Find<Text>("timer");
    Node& btnPlayForFree = Find("btnPlayForFree");
    PriceButton& btnPlayForChips = Find<PriceButton>("btnPlayForChips");
    Button& btnLeave = Find<Button>("btnLeave");

    int currentFloor = 0;
    /// From the pick of a card until it has counted; one cannot run from a robot that is half turned over.
    bool isOpeningCard = false;
};
