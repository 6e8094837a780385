/*
 * Polls the leaderboard to keep the badge on its button current.
 */
#include "matchflow/events/ui/UIPartyLeaderboardBtn.h"

#include "core/services/TimeString.h"
#include "progression/boards/PartyLeaderboard.h"

REGISTER_NODE(UIPartyLeaderboardBtn);

void UIPartyLeaderboardBtn::Update() {
    const PartyLeaderboard& board = PartyLeaderboard::Instance();
    const int ownPlace = board.Place();
    // Without a place the value is negative, so the label is hidden; place 0 reads 1.
    place.SetActive(ownPlace >= 0);
    place.SetText(ownPlace + 1);
    timer.SetText(TimeString::GetTimeStringShort(PartyLeaderboard::TimeLeft()));
    warning.SetActive(board.Reward() > 0);
}
