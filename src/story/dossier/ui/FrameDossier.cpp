/*
 * Keeps one card for each available hero and lets one be open at a time. The cards outlast a
 * visit: Show adds the lacking ones, resets them all, and opens the last. A tap sends the
 * selection to every card and glides the deck to the tapped one.
 */
#include "story/dossier/ui/FrameDossier.h"

#include "core/UserData.h"
#include "core/services/SfxPlayer.h"
#include "shell/UI.h"
#include "shell/main/MenuMain.h"
#include "story/dossier/ui/UIDossierAgentItem.h"

REGISTER_NODE(FrameDossier);

namespace {

constexpr float GLIDE_SECONDS = 1;

}  // namespace

void FrameDossier::Show() {
    MenuBase::Show();
    pageSwitch.ShowPage(0);
    UI::Instance().Screen<MenuMain>().ShowNavigation(false);
    SfxPlayer::Instance().PlayShowPopup();
    SpawnAgentsItems();

    UIDossierAgentItem* last = nullptr;
    for (const auto& [heroId, item] : agentsItems) {
        item->Init(*UserData::Instance().FindHero(heroId));
        last = item;
    }
    agentsDeck.SetOffset(0);
    if (!last) return;
    // Selected first and blocked after, since SetSelected does nothing on a blocked card. The next
    // Show lifts the block through Init.
    last->SetSelected(true, false);
    last->BlockInteraction();
}

void FrameDossier::Hide() {
    glide.Stop();
    UI::Instance().Screen<MenuMain>().ShowNavigation(true);
    SfxPlayer::Instance().PlayClosePopup();
    MenuBase::Hide();
}

void FrameDossier::SpawnAgentsItems() {
    for (const Hero* hero : UserData::Instance().AvailableHeroes()) {
        // A reference to the map's own slot, which is null for a new hero, so the assignment below
        // stores the card.
        UIDossierAgentItem*& item = agentsItems[hero->Id()];
        if (item) continue;
        item = &agentsDeck.Content().Add<UIDossierAgentItem>();
        item->onClick.Subscribe([this, card = item] { OnAgentItemClick(*card); });
    }
}

void FrameDossier::OnAgentItemClick(UIDossierAgentItem& item) {
    // A tap on the open card closes it, because SetSelected opens only a closed one.
    for (const auto& [heroId, card] : agentsItems) card->SetSelected(card == &item, true);

    // The cards are still changing size, so the goal is measured anew at each step.
    const auto step = [this, &item, start = agentsDeck.Offset()](float share) {
        agentsDeck.SetOffset(Lerp(start, agentsDeck.OffsetCentering(item), share));
    };
    // An earlier glide would otherwise go on moving the same offset.
    glide.Stop();
    glide = Tween().Value(0, 1, GLIDE_SECONDS, step, Ease::LINEAR);
}
