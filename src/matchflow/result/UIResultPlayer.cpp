/*
 * Fills one side's panel with its player, score and heroes, and animates its width by the outcome.
 */
#include "matchflow/result/UIResultPlayer.h"

#include "match/players/Player.h"

REGISTER_NODE(UIResultPlayer);

namespace {

constexpr float EVEN_WIDTH = 540;
// The two widths add up to 1080, twice the even one, so both panels together keep their total.
constexpr float WINNER_WIDTH = 610;
constexpr float LOSER_WIDTH = 470;
constexpr float RESIZE_SECONDS = 0.5f;

}  // namespace

void UIResultPlayer::Init(const Player& player, bool isVictory) {
    plate.Init(player);
    score.SetValue(player.Score(), "", true);
    for (int i = 0; i < Count(player.Heroes()); ++i) heroes.at(i)->Init(*player.Heroes()[i], isVictory);
    win.SetActive(isVictory);
    lose.SetActive(!isVictory);

    // An earlier resize still running would go on writing its own width.
    StopTweens();
    SetWidth(EVEN_WIDTH);
    Tween().Value(EVEN_WIDTH, isVictory ? WINNER_WIDTH : LOSER_WIDTH, RESIZE_SECONDS,
                  [this](float width) { SetWidth(width); });
}
