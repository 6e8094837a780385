#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/definitions/TierData.h"
#include "core/player/Payment.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Service.h"

class Record;

/// The "personalization" record.
struct PersonalizationSaveData {
    std::optional<std::string> avatar;
    std::optional<std::string> frame;
    std::optional<std::string> flag;
    std::vector<std::string> unlockedItems;

    static std::string Serialize();
    void Fields(Record& r);
};

/// The player's avatar, frame, flag and name, and the goals that unlock avatars and frames.
class Personalization : public Service<Personalization> {
public:
    static constexpr const char* DEFAULT_AVATAR = "start";
    static constexpr const char* DEFAULT_FRAME = "passive";
    static constexpr const char* DEFAULT_FLAG = "start";

    struct TitleData {
        int changeNamePrice = 0;

        void Fields(Record& r);
    };

    void InitTitleData(const std::string& json);
    /// Takes the "personalization" record, empty at first start. Raises no event.
    void Init(const std::string& json);
    void Save() const;

    // The look.
    const std::string& Avatar() const { return avatar; }
    const std::string& Frame() const { return frame; }
    const std::string& Flag() const { return flag; }
    /// Applies what it can of a whole look; a locked avatar or frame is left out. The caller saves.
    void UpdatePersonalization(const std::string& avatarId, const std::string& frameId, const std::string& flagId);

    // The name.
    int ChangeNamePrice() const { return changeNamePrice; }
    /// Buys the name for chips. Ignored until the answer to an earlier change has come.
    void ChangeUserName(const std::string& newUserName);

    // The goals. Avatars and frames share one list of ids.
    const std::vector<std::string>& UnlockedItems() const { return unlockedItems; }
    bool IsUnlocked(const std::string& itemId) const;
    /// The number to reach, for every item whose goal is one.
    const OrderedMap<std::string, int>& ItemsConditions() const { return itemsConditions; }
    /// How far the player had come at the last `Refresh`.
    const OrderedMap<std::string, int>& LockedItemsProgress() const { return lockedItemsProgress; }
    /// Checks every goal that the player's state can tell.
    void Refresh();
    /// The result screen reports the rank of each match here.
    void CheckGameRank(TierData::Rarity rarity);

    /// The look or the name has changed.
    Event<> onStateChanged;
    Event<> onNewItemUnlocked;

private:
    void Start() override;

    bool ChangeAvatar(const std::string& avatarId);
    bool ChangeFrame(const std::string& frameId);
    bool ChangeFlag(const std::string& flagId);

    void CheckWins();
    void CheckHeroesWins();
    void CheckHeroesProgress();
    void CheckSpecProgress();
    void CheckPveProgress();
    void CheckHeropassProgress();
    void CheckScenesProgress();
    void CheckCollectionProgress();
    void CheckAchievements();
    void CheckScore(int score);
    void Track(const std::string& itemId, int progress);
    void UnlockItem(const std::string& itemId);

    std::string avatar;
    std::string frame;
    std::string flag;
    int changeNamePrice = 0;
    Payment namePayment;
    std::vector<std::string> unlockedItems;
    OrderedMap<std::string, int> lockedItemsProgress;
    OrderedMap<std::string, int> itemsConditions;
};
