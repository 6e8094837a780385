/*
 * Shows one skin and turns on only the controls that fit the player's case: buy, wear or take off.
 * Show keeps the opener's two callbacks, and a press closes the popup first and then runs the
 * matching one.
 */
#include "shop/ui/panels/UIShopSkinInfo.h"

#include "core/UserData.h"
#include "core/definitions/SkinData.h"
#include "engine/anim/Skeleton.h"
#include "shell/popups/UIInfoPopup.h"

REGISTER_NODE(UIShopSkinInfo);

void UIInfoPopup::Init(const SkinData& skin, Currency::Type currency, Action onBuy, Action onChange) {
    Select<UIShopSkinInfo>("skin").Show(skin, currency, std::move(onBuy), std::move(onChange));
}

void UIShopSkinInfo::Awake() {
    UIShopPanel::Awake();
    // Both buttons run the same callback, which is not told which of them was pressed.
    for (Button* button : {&btnWear, &btnTakeOff}) {
        BindButton(*button, [this] {
            if (Close(false)) RunOnce(onChange);
        });
    }
}

void UIShopSkinInfo::Show(const SkinData& skin, Currency::Type currency, Action onBuyClick, Action onChangeClick) {
    onBuy = std::move(onBuyClick);
    onChange = std::move(onChangeClick);

    Skeleton& anim = Find<Skeleton>("anim");
    anim.SetData(skin.hero->skeleton);
    anim.SetSkin(skin.id);
    title.SetText(skin.SkinName());
    Find<Text>("collectionName").SetKey("InfoPopup.SkinCollection", skin.collection->Name());
    Find<Text>("skinInfo").SetKey(skin.IsBase() ? "InfoPopup.BaseSkinInfo" : "InfoPopup.SkinInfo", skin.hero->heroName);

    const Hero* hero = UserData::Instance().FindHero(skin.hero->Id());
    const bool isOwned = hero && hero->HasSkin(&skin);
    // A hero can have the skin without being available; then neither the two change buttons nor
    // the purchase show.
    const bool canChange = isOwned && hero->IsAvailable();
    // Compared by address, so `skin` must be the very object that the hero refers to and not a
    // copy.
    const bool isWorn = isOwned && hero->Skin() == &skin;
    btnWear.SetActive(canChange && !isWorn);
    btnTakeOff.SetActive(canChange && isWorn && !skin.IsBase());
    Find("purchase").SetActive(!isOwned && !skin.IsBase() && currency != Currency::Type::NONE);
    SetPrice(currency, skin.GetPrice(currency));
}

void UIShopSkinInfo::OnBtnBuyClick() {
    if (Close(true)) RunOnce(onBuy);
}
