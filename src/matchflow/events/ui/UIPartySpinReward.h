#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct SpinReward;

/// One slot of the event's wheel: a prize with its chance, or with the mark that it was won.
class UIPartySpinReward : public Node {
public:
    /// `prize` is the wheel's own entry, not a copy.
    void Init(const SpinReward& prize);
    void Refresh();
    void SetHighlighted(bool isLit) { highlight.SetActive(isLit); }

    const SpinReward* Reward() const { return reward; }
    /// Whether it holds a prize that can still be won.
    bool IsOpen() const;

private:
    Image& icon = Find<Image>("icon");
    Text& count = Find<Text>("count");
    Text& chance = Find<Text>("chance");
    Node& highlight = Find("highlight");
    Node& done = Find("done");
    const SpinReward* reward = nullptr;
};
