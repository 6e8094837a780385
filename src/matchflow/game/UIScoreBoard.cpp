/*
 * Draws the clock every frame, but the scores only when one of them changes or the board is
 * enabled. Both players share one handler, since either score moves the ratio and the lead.
 */
#include "matchflow/game/UIScoreBoard.h"

#include "match/GamePlay.h"

REGISTER_NODE(UIScoreBoard);

void UIScoreBoard::Init() {
    GamePlay& game = GamePlay::Instance();
    timer.SetActive(game.HasTimer());
    player1Name.SetLiteral(game.Player1().Name());
    player2Name.SetLiteral(game.IsTraining() ? Tr("MenuGame.Bot") : game.Player2().Name());
    for (Player* player : {&game.Player1(), &game.Player2()}) {
        player->onScoreChange.Resubscribe(*this, [this] { RefreshScores(); });
    }
}

void UIScoreBoard::OnEnable() {
    RefreshClock();
    RefreshScores();
}

void UIScoreBoard::RefreshClock() {
    // Time past the end shows as 00:00, not as a negative clock.
    const TimeSpan left = std::max(GamePlay::Instance().TimeLeft(), TimeSpan());
    timer.SetText(Format("{:02}:{:02}", left.Minutes(), left.Seconds()));
}

void UIScoreBoard::RefreshScores() {
    const int own = GamePlay::Instance().Player1().Score();
    const int rival = GamePlay::Instance().Player2().Score();
    player1ScoreValue.SetText(own);
    player2ScoreValue.SetText(rival);

    // The sum is a double, so two large scores cannot overflow an int. Before the first point
    // there is nothing to divide by, and the bar rests in the middle.
    const double total = static_cast<double>(own) + rival;
    scoreRatio.SetValue(total > 0 ? Fraction(own, total) : 0.5f);
    ShowLead(own > rival);
}

void UIScoreBoard::ShowLead(bool isLeading) {
    const char* animation = isLeading ? "active" : "passive";
    // Playing the same animation again at each point would restart its loop.
    if (scoreAnim.CurrentAnimation() != animation) scoreAnim.Play(animation, true);
    if (isLeading) {
        scoreParticles.Play();
    } else {
        scoreParticles.Stop();
    }
}
