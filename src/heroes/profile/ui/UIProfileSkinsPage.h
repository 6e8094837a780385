#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/ui/ScrollView.h"
#include "heroes/skins/ui/UIProfileSkinSlot.h"

class Hero;

/// The profile's list of the hero's skins, beside the one that is worn.
class UIProfileSkinsPage : public Node {
public:
    void Init(const Hero& shownHero);
    void Refresh();

    /// A skin was put on, taken off or bought.
    Event<> onSkinChange;

private:
    void Awake() override;

    ScrollView& scroll = Find<ScrollView>("scroll");
    Skeleton& heroAnim = Find<Skeleton>("preview");
    Text& skinName = Find<Text>("skinName");
    Button& btnTakeOff = Find<Button>("btnTakeOff");

    const Hero* hero = nullptr;
    std::vector<UIProfileSkinSlot*> slots;
};
