/*
 * Declares the start tab, which looks its child nodes up once, while it is being built, and keeps
 * them as references for the timers and figures it updates.
 */
#pragma once

#include "engine/anim/Skeleton.h"
#include "shell/start/UIStartBtn.h"

class Arena;

/// The start tab: the arena with the player's squad in it, the play button, and the ways to every other feature.
class FrameStart : public Node {
public:
    // Draws the whole tab anew, except that an unchanged arena is left running.
    void Refresh();

    Button& btnPlay = Find<Button>("btnPlay");

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void BindFeatures();
    void Bind(std::string_view buttonId, Action action);
    void OnBtnPlayClick(bool isAutoplay);
    void OnBtnAutoPlayClick();
    void ShowArena();
    void ShowSquad();
    void ShowPrizes();
    void UpdateTimers();

    Skeleton& mapAnim = Find<Skeleton>("mapAnim");
    Node& x2Icon = Find("x2Icon");
    Node& dossierWarning = Find("dossierWarning");
    Text& partyTimerValue = Find<Text>("partyTimerValue");
    Text& globalRewardTimer = Find<Text>("globalRewardTimer");
    UIStartBtn& btn28DayRewards = Find<UIStartBtn>("btn28DayRewards");
    UIStartBtn& btnFolderBoost = Find<UIStartBtn>("btnFolderBoost");
    UIStartBtn& btnDiscount = Find<UIStartBtn>("btnDiscount");
    UIStartBtn& btnMessenger = Find<UIStartBtn>("btnMessenger");
    // Null until the first ShowArena; it is only compared, never followed.
    const Arena* prevArena = nullptr;
    // Whether another menu lay on top at the last Update.
    bool isCovered = false;
};
