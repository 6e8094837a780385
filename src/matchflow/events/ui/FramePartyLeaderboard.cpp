/*
 * Lists the ranked players when the popup opens and centres the list on the local player, or shows
 * a caption if they have no place. Each update then polls the board for the time left and for a
 * waiting prize.
 */
#include "matchflow/events/ui/FramePartyLeaderboard.h"

#include "core/services/TimeString.h"
#include "matchflow/events/ui/PartyLeaderboardBlock.h"
#include "progression/boards/PartyLeaderboard.h"
#include "shell/UI.h"

REGISTER_NODE(FramePartyLeaderboard);

void FramePartyLeaderboard::Show() {
    PopupBase::Show();
    const bool isPlaced = PartyLeaderboard::Instance().Place() >= 0;
    Find("emptyCaption").SetActive(!isPlaced);
    Find("list").SetActive(isPlaced);
    if (isPlaced) CreateBlocks();
}

void FramePartyLeaderboard::CreateBlocks() {
    const PartyLeaderboard& board = PartyLeaderboard::Instance();
    const auto blocks = scroll.Content().Populate<PartyLeaderboardBlock>(Count(board.Players()));
    for (int place = 0; place < Count(blocks); ++place) blocks[place]->Init(board.Players()[place], place);
    // The place is used as an index, so this needs the check in Show() that it is not negative.
    scroll.SetOffset(scroll.OffsetCentering(*blocks[board.Place()]));
}

void FramePartyLeaderboard::Update() {
    timer.SetText(TimeString::GetTimeString(PartyLeaderboard::TimeLeft()));
    const int spins = PartyLeaderboard::Instance().Reward();
    if (spins <= 0 || !IsOnTop()) return;
    UI::Instance().ShowRewardPopup(Currency::Type::TRIAL_SPINS, spins,
                                   [] { PartyLeaderboard::Instance().TakeReward(); });
}
