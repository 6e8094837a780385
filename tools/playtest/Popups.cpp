/*
 * Opens a popup of the shell by name, through a table that pairs each name with a function taking
 * the UI. Some entries call the UI's own Show methods, others fill a popup by hand with sample
 * content. OpenPopup runs the first entry that fits and steps no frames itself, so the caller has
 * to step the game to see the result.
 */
#include "playtest/Popups.h"

#include "core/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "matchflow/events/SpinReward.h"
#include "playtest/Playtest.h"
#include "shell/UI.h"
#include "shell/main/MenuArena.h"
#include "shell/popups/FrameActionPopup.h"
#include "shell/popups/UIInfoPopup.h"
#include "shop/ui/panels/UIShopCardInfo.h"

namespace {

/// Five cards of the first hero for 400 gold; the catalog has no such pack.
void OpenCardPack(UI& ui) {
    ShopData::Cards pack;
    pack.item.virtualCurrencyPrices["GL"] = 400;
    pack.item.container = {std::vector<std::string>(5, "card_c")};

    // The card and the hero are set before Open, so the popup never opens on old content.
    auto& popup = ui.Screen<UIInfoPopup>();
    popup.Find<UIShopCardInfo>("card").SetShopCards(pack);
    popup.Init(*GameData::Instance().heroes.front());
    popup.Open();
}

/// For the popups that a screen would hold itself.
template <class Popup>
Popup& OpenNew(UI& ui) {
    // Adds a new popup under the UI's node at each call. It is open before the caller fills it in,
    // which works because no frame runs in between.
    Popup& popup = ui.Rect().Add<Popup>();
    popup.Open();
    return popup;
}

void OpenBanner(UI& ui) {
    FrameActionPopup& popup = OpenNew<FrameActionPopup>(ui);
    popup.Find<Text>("title").SetKey("Popup.FestivalTitle");
    popup.Find<Image>("banner").SetSprite("faq/stories");
    popup.Find<Text>("text").SetKey("Popup.FestivalText");
}

void OpenHint(UI& ui) {
    // The popup is given a Text of its own inside "window" to hold the tip, which is picked at
    // random.
    Text& hint = OpenNew<FrameHintPopup>(ui).Find("window").Add<Text>();
    hint.ApplyStyle("paragraph");
    hint.SetText(GameData::Instance().GetRandomTip());
}

// The lookup and the error message both read this table, so a new popup needs only a row here. The
// lambdas must capture nothing, or they would not convert to plain function pointers.
constexpr std::pair<std::string_view, void (*)(UI&)> POPUPS[] = {
    {"reward", [](UI& ui) { ui.ShowRewardPopup(Currency::Type::CHIPS, 250); }},
    {"cards",
     [](UI& ui) {
         ui.ShowRewardPopup(SpinReward{.hero = {{"Ember", 1, 12}}});
     }},
    {"skin", [](UI& ui) { ui.ShowRewardPopup(*GameData::Instance().heroes.front()->skins.back()); }},
    {"welcome",
     [](UI& ui) {
         ui.InitPreregPopup();
         ui.MovePopupsQueue();
     }},
    {"needGold", [](UI& ui) { ui.ShowNeedGold(); }},
    {"needChips", [](UI& ui) { ui.ShowNeedChips(); }},
    {"needMedals", [](UI& ui) { ui.ShowNeedMedals(); }},
    {"cardPack", OpenCardPack},
    {"doubleCards",
     [](UI& ui) {
         ui.Screen<UIInfoPopup>().InitFads();
         ui.Screen<UIInfoPopup>().Open();
     }},
    {"discount", [](UI& ui) { ui.ShowChipsDiscountTriggerPopup(); }},
    {"pass", [](UI& ui) { ui.ShowHeroPassTriggerPopup(); }},
    {"skins", [](UI& ui) { ui.ShowSkinsTriggerPopup(); }},
    {"scenes", [](UI& ui) { ui.ShowAllScenesTriggerPopup(); }},
    {"arena", [](UI& ui) { ui.Screen<MenuArena>().Open(); }},
    {"banner", OpenBanner},
    {"festival", [](UI& ui) { OpenNew<FrameChristmasPopup>(ui).InitSkin({}); }},
    {"hint", OpenHint},
};

}  // namespace

void OpenPopup(const std::string& name) {
    std::string known;
    // Gathers the names it passes, so that after a full round without a match the error can list
    // them all. A match returns at once and the list is dropped.
    for (const auto& [popupName, open] : POPUPS) {
        if (popupName == name) return open(UI::Instance());
        known += Format(" {}", popupName);
    }
    throw PlaytestError(Format("no popup is called \"{}\"; there are{}", name, known));
}
