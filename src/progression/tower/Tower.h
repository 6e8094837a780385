#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/player/Payment.h"
#include "engine/base/DateTime.h"
#include "engine/base/Service.h"
#include "progression/tower/TowerReward.h"

/// The "tower" record. A run itself is never stored.
struct TowerSaveData {
    DateTime freeStartTime;
    bool heroPassTicketGranted = false;

    static std::string Serialize();
    void Fields(Record& r);
};

/// The rules of the tower: four cards a floor, one of them a robot except on every fifth floor, and a total that is
/// paid only to a player who leaves before the robot wins.
class Tower : public Service<Tower> {
public:
    using Reward = TowerReward;
    using RewardType = TowerReward::Type;
    using OnPaid = std::function<void(bool isPaid)>;

    static constexpr int FLOORS_COUNT = 100;
    static constexpr int CARDS_COUNT = 4;
    static constexpr int SAFE_FLOOR_STEP = 5;

    /// What one of a floor's cards can hold, and how its amounts grow with the floor.
    struct Rewards {
        using Item = TowerReward::Item;

        std::vector<Item> items;
        float floorRatio = 0;
        float safeFloorRatio = 0;

        void Fields(Record& r);
    };

    static constexpr bool IsSafeFloor(int floor) { return floor % SAFE_FLOOR_STEP == 0; }
    /// One random item of the tier, at the amount it has on this floor.
    static Rewards::Item GetFloorReward(const Rewards& tier, int floor);

    void InitTitleData(const std::string& json);
    /// Applies the "tower" record, empty at first start.
    void Init(const std::string& json);

    // Starting.
    /// Empties the total and forgets the hacks.
    void Restart();
    bool HasFreeStart() const;
    DateTime FreeStartTime() const { return record.freeStartTime; }
    /// Uses up today's free start.
    void TakeFreeStart();
    int StartPrice() const { return data.startPrice; }
    void BuyPlayForChips(OnPaid onDone);

    // Climbing.
    /// The cards of a floor, in random order.
    std::vector<Reward> GetRewards(int floor) const;
    Reward& TotalReward() { return totalReward; }
    int HackCount() const { return hackCount; }
    int HackPrice() const;
    void HackRobot(OnPaid onDone);
    /// Whether a start or a hack waits for its answer. The run must not be left meanwhile.
    bool IsPaymentPending() const { return payment.IsPending(); }

    // Leaving.
    void GrantTotalReward();
    /// The robot keeps the total, and its chips go to the jackpot.
    void ForfeitTotalReward() const;

    /// The tower pays one ticket per season of the pass.
    bool HeroPassTicketGranted() const { return record.heroPassTicketGranted; }
    /// Saves.
    void SetHeroPassTicketGranted(bool value);

private:
    friend TowerSaveData;

    struct TitleData {
        std::array<Rewards, CARDS_COUNT> rewards;
        std::vector<int> hackPrices;
        int startPrice = 0;
        int minTicketFloor = 0;
        float ticketChance = 0;

        void Fields(Record& r);
    };

    std::vector<Rewards::Item> GetFloorRewards(int floor) const;
    bool DrawTicket(int floor) const;
    void Pay(int price, OnPaid onDone);
    void Save() const;

    TitleData data;
    TowerSaveData record;
    Reward totalReward;
    int hackCount = 0;
    Payment payment;
};
