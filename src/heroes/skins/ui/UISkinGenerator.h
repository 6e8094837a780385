#pragma once

#include "engine/anim/Skeleton.h"
#include "heroes/skins/SkinGenerator.h"
#include "shell/widgets/PriceButton.h"

/// The booth that makes a random skin out of nanofiber, and opens its doors on the result.
class UISkinGenerator : public Node {
public:
    /// A new skin has been granted.
    Action onDone;

private:
    void Awake() override;
    void OnEnable() override;
    void RefreshButtons() { btnNormal.SetInteractable(generator.CanDraw()); }
    void OnDrawn(const SkinData* skin, bool isNew);
    Routine ShowBehindDoors(const SkinData* skin);

    Skeleton& doorAnim = Find<Skeleton>("doorAnim");
    Skeleton& heroAnim = Find<Skeleton>("heroAnim");
    Node& buttons = Find("buttons");
    PriceButton& btnNormal = Find<PriceButton>("btnNormal");

    SkinGenerator generator;
};
