#pragma once

#include <vector>

#include "match/MatchView.h"
#include "match/ui/HeroAvatar.h"
#include "matchflow/game/UIAccuracyBar.h"
#include "matchflow/game/UIGameSettings.h"
#include "matchflow/game/UIHeroStats.h"
#include "matchflow/game/UIMatchExtra.h"
#include "matchflow/game/UIMatchKind.h"
#include "matchflow/game/UIScoreBoard.h"
#include "matchflow/ui/UIGameField.h"
#include "shell/MenuBase.h"
#include "shell/controls/UIButton.h"

/// The screen of a running duel: the arena with both squads above, the player's board below.
/// It owns nothing of the match; it shows what `GamePlay` tells its `MatchView`.
class MenuGame : public MenuBase, public MatchView {
public:
    /// Takes on the match that is being set up, before `GamePlay::Init` lets skills and events ask for effects.
    void Init();
    /// Lets go of what `Init` bound and loaded.
    void Clear();

    void Show() override;
    void Hide() override;
    void OnBackPressed() override;

    void StartCountdown() override;
    void StopCountdown() override;
    void UpdateAccuracyAnim(int accuracyModifierIdx, float timer, float backTimer) override;
    void OnBoardTouched() override;
    void ShowMatchKind(const Tile& tile, int accuracyModifierIdx) override;
    void ShowMatchExtra(bool isUltimate, bool isTotal) override;
    void ShakeArenaSoft(float delay) override;
    void ShakeArenaHard(float delay) override;
    void PlayEffectHeroStats(const Hero& hero, float duration) override;
    void StopEffectHeroStats(const Hero& hero) override;

    void LoadEffectAnubis(const std::string& data, const Player& player) override;
    void PlayEffectAnubis(const Player& player) override;
    void LoadEffectDataCrash(const std::string& data, const std::string& skin, const Player& player) override;
    void PlayEffectDataCrash(const Player& player) override;
    void LoadEffectXSothoth(const std::string& data, const std::string& skin, const Player& player) override;
    void PlayEffectXSothoth(const Player& player) override;
    void LoadEffectNoita(const std::string& data) override;
    void PlayEffectNoita() override;
    void StopEffectNoita() override;
    void RefreshTesla(int charge) override;

    // For the timed events, whose widgets lie in the layout's "arenaWidgets" and "boardWidgets".

    void InitEffectFireworks();
    void PlayEffectFireworks();
    /// Shows that picture around the board until the match ends.
    void LoadBackground(const std::string& address);

private:
    /// One squad's half of the arena.
    struct Side {
        void Init(const Player& player) const;
        void HideEffects() const;

        const Node& half;
        /// In hand order.
        std::vector<HeroAvatar*> avatars = half.FindAll<HeroAvatar>();
        Skeleton& effectAnubis = half.Find<Skeleton>("effectAnubis");
        Skeleton& effectDataCrash = half.Find<Skeleton>("effectDataCrash");
        Skeleton& effectXSothoth = half.Find<Skeleton>("effectXSothoth");
    };

    void Awake() override;
    void Update() override;

    const Side& SideOf(const Player& player) const;
    UIHeroStats* FindHeroStats(const Hero& hero) const;
    void ShakeArena(float strength, float delay);
    void LoadArenaShadow();
    void HideEventWidgets();
    void OnAutoplayChange();
    void OnBtnSettingsClick();

    Image& background = Find<Image>("background");
    Node& arenaFrame = Find("arenaFrame");
    Image& arena = Find<Image>("arena");
    Image& arenaShadow = Find<Image>("arenaShadow");
    const Side player1{Find("player1")};
    const Side player2{Find("player2")};
    Skeleton& effectNoita = Find<Skeleton>("effectNoita");
    Skeleton& effectFireworks = Find<Skeleton>("effectFireworks");
    UIScoreBoard& scoreBoard = Find<UIScoreBoard>("scoreBoard");
    UIAccuracyBar& accuracy = Find<UIAccuracyBar>("accuracy");
    const std::vector<UIHeroStats*> heroStats = FindAll<UIHeroStats>();
    UIGameField& field = Find<UIGameField>("field");
    Skeleton& countdown = Find<Skeleton>("countdown");
    UIMatchKind& matchKind = Find<UIMatchKind>("matchKind");
    UIMatchExtra& matchExtra = Find<UIMatchExtra>("matchExtra");
    UIGameSettings& settings = Find<UIGameSettings>("settings");
    Button& btnSettings = Find<Button>("btnSettings");
    UIButton& btnAutoplay = Find<UIButton>("btnAutoplay");
};
