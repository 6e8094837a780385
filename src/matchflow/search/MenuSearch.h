#pragma once

#include <optional>

#include "matchflow/search/UISearchSquad.h"
#include "shell/MenuBase.h"

struct GameLog;

/// Finds a ghost to play against, shows both squads face to face and starts the match.
/// Whoever opens it has already set the mode and the event's rules on `GamePlay`.
class MenuSearch : public MenuBase {
public:
    void Show() override;
    void Hide() override;
    void OnBackPressed() override {}

private:
    void Configure(Attributes& attributes) override;

    void InitGame();
    void Refresh();
    /// Builds the opponent from a recorded match, or from none, and prepares the match.
    void SetLog(std::optional<GameLog> log);
    Routine RevealAndStart();

    UISearchSquad& player1 = Find<UISearchSquad>("player1");
    UISearchSquad& player2 = Find<UISearchSquad>("player2");
    Image& arena = Find<Image>("arena");
    Node& stage = Find("stage");
    Node& searching = Find("searching");
    Node& versus = Find("versus");

    /// Seconds from the opponent's reveal to the match.
    float delay = 0;
    std::string prevName;
    /// Ends with each search, so that a late answer is dropped.
    Lifetime request;
};
