#pragma once

#include <vector>

#include "core/player/Hero.h"
#include "engine/base/DateTime.h"
#include "story/dialogs/DialogData.h"

/// How far the player has come in one chat. It lives in the dialog list of one of the player's heroes.
///
/// A record whose script no longer exists has no `Data`, is never new or done, and needs nothing.
class Dialog {
public:
    /// The real levels that bring a hero's second, third and fourth chat.
    static constexpr int LEVELS[] = {5, 25, 55};

    Dialog() = default;
    /// The chat that rewards `scene`, begun when the scene was unlocked.
    Dialog(const HeroData& heroData, const Hero::Scene& scene, bool isLimited);
    /// The chat with this id, begun now.
    Dialog(const HeroData& heroData, int id);

    /// The chat to open for a hero: the most recent one that is not waiting for another. Null when there is none.
    static Dialog* GetLastDialog(const Hero& hero);

    /// The script, or null.
    const DialogData* Data() const;
    /// The request that the path ends in, or null.
    const DialogData::Request* CurrentRequest() const;
    /// From 0 to 1, by the furthest request reached.
    float Progress() const;
    bool IsDone() const { return Progress() >= 1; }
    bool IsNew() const;
    /// Whether answers cost nothing, thanks to the all-scenes unlock.
    bool IsRewarded() const;
    /// Whether one of the open answers costs gifts that the player can pay in full.
    bool HasGifts() const;
    /// The gifts that the open answers cost and the player lacks, once per answer.
    std::vector<DialogData::Response::Gift> NeededGifts() const;

    void Fields(Record& r);

    int id = 0;
    std::vector<int> path;  ///< Request, chosen response, request and so on; it ends in a request.
    DateTime messageTime;   ///< The last exchange.
    DateTime startTime;     ///< The chat is not new before this.
    bool isSeen = false;

private:
    void Begin(const DialogData* script);
};
