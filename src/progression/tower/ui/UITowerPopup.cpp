/*
 * Asks how a run should end and settles its total. Ask sets the wording and buttons for the kind,
 * lists what the tower holds and opens the popup. The kind is kept, because both Confirm and the
 * back button decide by it later.
 */
#include "progression/tower/ui/UITowerPopup.h"

#include <array>

#include "core/services/Extensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/tower/Tower.h"
#include "shell/UI.h"

REGISTER_NODE(UITowerPopup);

namespace {

// The title and caption are text keys and the banner is a sprite. Ask picks a row by the number of
// the kind, so the rows must stay in the order of `Kind`.
struct Wording {
    const char* title;
    const char* caption;
    const char* banner;
};

/// By kind.
constexpr std::array<Wording, 3> WORDINGS{{
    {"Tower.LeaveTitle", "Tower.LeaveText", "tower/loot"},
    {"Tower.EscapeTitle", "Tower.EscapeText", "tower/lost"},
    {"Tower.CompleteTitle", "Tower.CompleteText", "tower/summit"},
}};

}  // namespace

void UITowerPopup::Awake() {
    Bind("btnOk", [this] { Confirm(); });
    Bind("btnYes", [this] { Confirm(); });
    Bind("btnNo", [this] { Close(); });
}

void UITowerPopup::Ask(Kind newKind) {
    kind = newKind;
    const Wording& wording = WORDINGS.at(static_cast<size_t>(kind));
    Find<Text>("title").SetKey(wording.title);
    Find<Text>("question").SetKey(wording.caption);
    Find<Image>("banner").SetSprite(wording.banner);
    Find("btnOk").SetActive(kind == Kind::COMPLETE);
    Find("btnYes").SetActive(kind != Kind::COMPLETE);
    Find("btnNo").SetActive(kind != Kind::COMPLETE);
    Find("btnYes").ApplyStyle(kind == Kind::ESCAPE ? "danger" : "confirm");
    ListTotal();
    Open();
}

void UITowerPopup::ListTotal() {
    using enum Currency::Type;
    using Rarity = TierData::Rarity;
    const TowerReward& total = Tower::Instance().TotalReward();
    // Ask may run again while the popup is open, so the earlier prizes have to go first.
    rewards.Clear();
    rewards.AddCurrency(CHIPS, total.chips);
    rewards.AddCurrency(GOLD, total.gold);
    rewards.AddCurrency(NANOFIBER, total.fiber);
    rewards.AddCurrency(TICKETS_HEROPASS, total.tickets);
    rewards.AddCurrency(KEYS_C, Extensions::GetValue(total.cKeys, Rarity::C));
    rewards.AddCurrency(KEYS_B, Extensions::GetValue(total.cKeys, Rarity::B));
    rewards.AddCurrency(KEYS_A, Extensions::GetValue(total.cKeys, Rarity::A));
    for (const auto& [hero, count] : total.heroes) rewards.AddPrize(hero->miniIcon, count);
    // With nothing won, the bag is hidden.
    Find("bag").SetActive(!rewards.IsEmpty());
}

void UITowerPopup::OnBackPressed() {
    // A completed run has no refusal, so going back accepts the total; for the other kinds it
    // means no.
    if (kind == Kind::COMPLETE) {
        Confirm();
    } else {
        Close();
    }
}

void UITowerPopup::Confirm() {
    // If Close returns false, the run is left unsettled and the menu is not shown.
    if (!Close()) return;
    UI::Instance().ShowMain();
    // Only an escape gives up the total; leaving and completing both grant it.
    if (kind == Kind::ESCAPE) {
        Tower::Instance().ForfeitTotalReward();
    } else {
        Tower::Instance().GrantTotalReward();
    }
}
