/*
 * Each opening prepares a new bot match and rebuilds the list of stored trainings, while the go
 * button waits for the assets. A pick in the list opens the charts, and the match chosen there
 * comes back as the reference in selectedTraining. Changing that reference rebuilds the list, so
 * that the items and the caption follow it.
 */
#include "matchflow/training/MenuTraining.h"

#include "match/GamePlay.h"
#include "matchflow/game/MenuGame.h"
#include "matchflow/training/RecordedMatch.h"
#include "shell/UI.h"

REGISTER_NODE(MenuTraining);

void MenuTraining::Awake() {
    Bind("btnGo", [] {
        GamePlay::Instance().Run(true);
        UI::Instance().ShowGame();
    });
}

void MenuTraining::Show() {
    MenuBase::Show();
    InitGame();
    ListTrainings();
    scroll.SetOffset(0);
    StartRoutine(OfferGoWhenLoaded());
}

void MenuTraining::OnBackPressed() {
    // A refused close changes nothing: the match and the reference stay.
    if (!Close()) return;
    UI::Instance().Screen<MenuGame>().Clear();
    GamePlay::Instance().Exit();
    selectedTraining.reset();
}

void MenuTraining::InitGame() {
    GamePlay& game = GamePlay::Instance();
    game.SetTimer(TimeSpan::FromSeconds(Consts::GAME_TIME));
    game.SetPlayer2(game.playerBot);
    game.Player1().Init();
    game.Player2().Init();
    UI::Instance().InitGame();
}

Routine MenuTraining::OfferGoWhenLoaded() {
    // Hidden before the wait, so that the button can't start the match while its assets still
    // load.
    btnGo.SetActive(false);
    co_await Until([] { return GamePlay::Instance().Assets().IsLoaded(); });
    btnGo.SetActive(true);
}

void MenuTraining::ListTrainings() {
    const std::vector<GameStats>& trainings = Statistics::Instance().Trainings();
    emptyCaption.SetActive(trainings.empty());
    scroll.SetActive(!trainings.empty());
    scroll.Content().Populate<UITrainingItem>(trainings, [this](UITrainingItem& item, const GameStats& training) {
        item.Init(training, [this](const GameStats& picked) { ShowChart(picked); });
        // The reference is left out, so that it can't be picked for a comparison with itself.
        if (selectedTraining && IsSameMatch(training, *selectedTraining)) item.SetActive(false);
    });

    reference.SetActive(selectedTraining.has_value());
    if (selectedTraining) referenceCaption.SetKey("MenuTraining.Reference", selectedTraining->Code());
}

void MenuTraining::ShowChart(const GameStats& training) {
    // With reference A, picking B gives A first and B second; without one, B comes first and
    // second is null.
    const GameStats& first = selectedTraining ? *selectedTraining : training;
    const GameStats* second = selectedTraining ? &training : nullptr;
    UI::Instance().ShowGameCharts(first, second, [this](const GameStats& chosen) { OnTrainingSelect(chosen); });
    // A reference serves one comparison, unless the player chooses it again there.
    OnTrainingSelect(std::nullopt);
}

void MenuTraining::OnTrainingSelect(std::optional<GameStats> training) {
    selectedTraining = std::move(training);
    ListTrainings();
}
