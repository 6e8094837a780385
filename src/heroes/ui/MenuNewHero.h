#pragma once

#include "engine/anim/Skeleton.h"
#include "heroes/ui/UINewHeroName.h"
#include "shell/MenuBase.h"
#include "shell/controls/SwipeListener.h"

/// Presents a hero who has just joined: a sealed folder, which a swipe to the right or a tap opens. It cannot be closed
/// before.
class MenuNewHero : public MenuBase {
public:
    void Init(const HeroData& hero, Action onClosed);
    void Show() override;
    void Hide() override;
    void OnBackPressed() override;
    bool OnPointerClick(const PointerEvent& event) override;
    bool ShowsPrize() const override { return true; }

private:
    void Awake() override;
    void ShowPrompt();
    void OnSwipe(SwipeListener::Direction direction);
    void BreakSeal();
    void OpenFolder();
    void Present();

    Skeleton& backAnim = Find<Skeleton>("backAnim");
    Skeleton& frontAnim = Find<Skeleton>("frontAnim");
    Node& prompt = Find("prompt");
    Skeleton& swipeAnim = Find<Skeleton>("swipeAnim");
    SwipeListener& swipe = Find<SwipeListener>("swipe");
    Node& swipeCaptionAnim = Find("swipeCaptionAnim");
    Node& stage = Find("stage");
    Image& elementBack = Find<Image>("elementBack");
    Node& light = Find("light");
    Skeleton& icon = Find<Skeleton>("icon");
    UINewHeroName& heroName = Find<UINewHeroName>("heroName");
    Node& presentation = Find("presentation");

    const HeroData* heroData = nullptr;
};
