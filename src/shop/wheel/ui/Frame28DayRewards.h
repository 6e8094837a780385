/*
 * Holds the state of one wheel popup between calls: whether the dog is running, the outcome of the
 * spin and the pockets passed so far. PopupBase supplies the opening and closing, and Init hands
 * it the callback for the close.
 */
#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/ui/Button.h"
#include "shell/PopupBase.h"
#include "shop/wheel/Reward28Days.h"

/// The prize wheel. A spin is granted the moment it starts; the dog's run and the popups only show it.
class Frame28DayRewards : public PopupBase {
public:
    // A second call replaces the earlier callback; the two are not chained.
    void Init(Action onClosed) { onClose = std::move(onClosed); }
    void Show() override;
    void OnBackPressed() override;

private:
    enum class State { IDLE, RUNNING };

    void Awake() override;
    void Update() override;
    void Load(Skeleton& skeleton, const std::string& address);
    void ShowIdle();
    void ShowPrice();
    void FillStrip(const std::vector<WheelReward>& rewards);

    void StartPlay();
    void Walk();
    void TickPastPockets();
    void ShowPrize();
    void ShowChest();
    void FinishSpin();

    // These references are bound during construction and cannot be rebound, so the named nodes
    // must exist by then.
    Skeleton& backgroundAnimation = Find<Skeleton>("backgroundAnimation");
    Skeleton& skyAnimation = Find<Skeleton>("skyAnimation");
    Skeleton& dogAnimation = Find<Skeleton>("dogAnimation");
    Node& strip = Find("strip");
    Button& btnStart = Find<Button>("btnStart");
    State state = State::IDLE;
    Reward28Days::Outcome outcome;
    int pocketsPassed = 0;
};
