#pragma once

#include "core/definitions/SkinData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// One skin as a card: whether it is owned or worn, or how to get it. A tap opens its popup. Size it with `zoom`.
class UIProfileSkinSlot : public Button {
public:
    /// `offeredFor` is NONE for a skin that is not for sale here.
    virtual void Init(const SkinData& skin, Currency::Type offeredFor);
    void Refresh();
    const SkinData* Skin() const { return skinData; }

    void ShowInfo();
    void BuySkin();
    /// Puts the skin on, or takes it off if it is worn.
    void ChangeSkin();

    /// The skin was put on, taken off or bought.
    Action onChange;

protected:
    void Awake() override;

    Text& title = Find<Text>("title");

private:
    Node& outline = Find("outline");
    Node& ground = Find("ground");
    Image& icon = Find<Image>("icon");
    Text& collection = Find<Text>("collection");
    Node& price = Find("price");
    Image& priceIcon = Find<Image>("priceIcon");
    Text& priceValue = Find<Text>("priceValue");
    Text& notAvailableCaption = Find<Text>("status");
    Node& noHero = Find("noHero");
    Node& party = Find("party");

    const SkinData* skinData = nullptr;
    Currency::Type currency = Currency::Type::NONE;
};
