/*
 * Declares a screen that is both a menu and the view of a match. The menu side follows the
 * download, while the match side reports accuracy through `UpdateAccuracyAnim`, whose arguments
 * are kept here for the frame updates to play out.
 */
#pragma once

#include "core/services/Timer.h"
#include "engine/anim/Video.h"
#include "engine/ui/Text.h"
#include "match/MatchView.h"
#include "shell/MenuBase.h"
#include "shell/widgets/ProgressBar.h"

class UIGameField;

/// Stands while the content downloads, with a clip that teaches the game and a board on which to try it.
class MenuDownload : public MenuBase, public MatchView {
public:
    MenuDownload();

    void Init(Action onDownloaded);
    void Show() override;
    void Hide() override;
    void OnBackPressed() override {}
    bool OnPointerClick(const PointerEvent& event) override;
    void UpdateAccuracyAnim(int modifierIdx, float timer, float backTimer) override;

private:
    void Update() override;
    void UpdateAccuracyBar();

    Text& downloaded = Find<Text>("downloaded");
    ProgressBar& progress = Find<ProgressBar>("progress");
    Text& problem = Find<Text>("problem");
    Image& accuracyBack = Find<Image>("accuracyBack");
    Node& accuracyLight = Find("accuracyLight");
    Video& video = Find<Video>("video");
    Node& paused = Find("paused");
    // Bound in the constructor's source file, because `UIGameField` is only forward-declared here.
    UIGameField& field;

    int accuracyModifierIdx = 0;
    Timer accuracyModifierTimer;
    Timer accuracyBackTimer;
    // Set by `Init`, which must therefore run before `Show`.
    Action onDone;
};
