#pragma once

#include <deque>

#include "core/definitions/Currency.h"
#include "shell/MenuBase.h"

struct ChestData;
struct GiftData;
struct HeroData;
struct SkinData;
struct SpinReward;
struct WheelReward;

/// Announces one reward at a time; only its button closes it.
///
/// Each `Init` adds a reward to a queue, and the caller then opens the popup. Every `onDone` runs exactly once, when
/// its own reward has been confirmed.
class UIRewardPopup : public MenuBase {
public:
    void Init(Currency::Type type, int count, Action onDone);
    void Init(const ChestData& chest, Action onDone);
    void Init(const HeroData& hero, int count, Action onDone);
    void Init(const GiftData& gift, int count, Action onDone);
    void Init(const SkinData& skin, Action onDone);
    void Init(const WheelReward& reward, Action onDone);
    void Init(const SpinReward& reward, Action onDone);
    void InitGiftbox(Action onDone);
    void InitDialog(const HeroData& hero, Action onDone);

    void Show() override;
    void Hide() override;
    void OnBackPressed() override {}
    bool ShowsPrize() const override { return true; }

private:
    /// A picture, a hero's card or a skin, with its words.
    struct Prize {
        std::string name;
        int count = 0;
        std::string icon;
        const HeroData* cardOf = nullptr;
        const SkinData* skin = nullptr;
        Currency::Type currency = Currency::Type::NONE;
        Action onDone;
    };

    void Awake() override;
    void Enqueue(Prize prize, Action onDone);
    void InitSkin(const SkinData& skin, bool isNew, Action onDone);
    void Present(const Prize& prize);
    void Confirm();

    /// The front one is on show while the popup is open.
    std::deque<Prize> prizes;
};
