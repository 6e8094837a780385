#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "progression/PrizeQueue.h"

class Player;
class Record;
struct FunctionResult;

/// The "league" record.
struct LeagueSaveData {
    static constexpr int VERSION = 1;

    int version = 0;
    DateTime seasonEndTime;
    DateTime roundEndTime;
    bool showSeasonPopup = false;
    bool showRoundPopup = false;

    static std::string Serialize();
    void Fields(Record& r);
};

/// The ranked ladder. The backend forms the groups and promotes; this keeps the timers and pays the prizes.
class League : public Service<League> {
public:
    static constexpr int DIVISIONS_COUNT = 3;

    struct PlayerData {
        std::string id;
        int score = 0;
        int leagueId = 0;
        int prevLeagueId = 0;
        int prevPlace = 0;  ///< From 0.
        bool hasReward = false;
        std::string name;
        std::string avatar;
        std::string frame;
        std::string flag;
        bool isPremium = false;

        void Fields(Record& r);
    };

    /// The title data "leagueCalendar", by which the backend also ends its rounds and moves its groups.
    struct Calendar {
        DateTime start;  ///< The origin of all rounds and seasons.
        int roundDays = 1;
        int seasonRounds = 1;  ///< Whole rounds, so that every season ends together with a round.
        int promoted = 0;      ///< The first of a group who rise at the round's end, if they scored.
        int relegated = 0;     ///< The last of a group who fall.

        TimeSpan RoundLength() const { return TimeSpan::FromDays(roundDays); }
        TimeSpan SeasonLength() const { return RoundLength() * seasonRounds; }
        void Fields(Record& r);
    };

    struct LeagueData {
        struct SeasonReward {
            int chips = 0;
            std::vector<std::string> chests;

            void Fields(Record& r);
        };

        std::vector<int> roundRewards;  ///< Chips by place.
        SeasonReward seasonRewards;

        void Fields(Record& r);
    };

    /// The localised "Silver" to "Heroic".
    static std::string GetLeagueName(int leagueId);
    /// "III", "II" or "I", the last being the highest.
    static std::string GetDivisionName(int leagueId);
    /// 0 for Silver to 4 for Heroic.
    static int GetLeagueGroup(int leagueId);
    /// What a duel is worth; negative after a heavy loss, and 0 where the formula has no finite value.
    static int GetCrowns(int score, int enemyScore, float strength, float enemyStrength);

    void InitTitleData(const std::string& json);
    void InitCalendar(const std::string& json);
    /// Applies the "league" record, empty at first start.
    void Init(const std::string& json);
    /// Takes the backend's answer. One that lacks the player's own row is skipped.
    void Refresh(const FunctionResult& result);

    // The standings.
    /// The crowns of this round.
    int Score() const { return score; }
    void SetScore(int value);
    /// The player's group, best first.
    const std::vector<PlayerData>& Players() const { return players; }
    const std::vector<PlayerData>& TopPlayers() const { return topPlayers; }
    /// The player's own row; a blank one in the lowest league until the backend has sent it.
    const PlayerData& GetPlayer() const { return ownRow; }
    /// The index of a row in `Players`; their number for a stranger.
    int GetPlace(const PlayerData& player) const;
    const std::vector<LeagueData>& Leagues() const { return leagues; }
    const Calendar& GetCalendar() const { return calendar; }
    /// An id outside the ladder gives the nearest league.
    const LeagueData& GetLeague(int leagueId) const;
    /// Reports the crowns of a duel, adds them to the score and returns them.
    int OnGameEnd(const Player& player1, const Player& player2);

    // Rounds and seasons.
    DateTime SeasonEndTime() const { return record.seasonEndTime; }
    DateTime RoundEndTime() const { return record.roundEndTime; }
    bool ShowRoundPopup() const { return record.showRoundPopup; }
    void ResetTimers();
    /// Adds the popup that is due to the start-up queue.
    void EnqueuePopups();
    /// Opens the popup that is due, unless the new group has not arrived or other prizes are on show.
    void ShowPopups();

    // Prizes.
    /// The chips that a row of `Players` would get for its present place.
    int GetRoundReward(const PlayerData& player) const;
    int GetPrevRoundReward() const;
    void CollectRoundReward();
    /// Includes the prize of the season's last round.
    void CollectSeasonReward();

    /// An answer has been applied.
    Event<> onChange;

private:
    friend LeagueSaveData;

    void Update() override;
    Routine RequestUpdate();
    int ChipsForPlace(int leagueId, int place) const;
    Action TakeDuePopup();
    void Save() const;

    Calendar calendar;
    std::vector<LeagueData> leagues;
    std::vector<PlayerData> players;
    std::vector<PlayerData> topPlayers;
    PlayerData ownRow;
    LeagueSaveData record;
    PrizeQueue rewardsQueue;
    int score = 0;
    bool pendingResponse = false;
    bool isInitialized = false;
};
