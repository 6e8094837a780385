/*
 * Shows one hero and carries out what its child widgets ask for. Init looks up the player's record
 * and must run before Show, because Refresh reads the hero through that pointer. The upgrade
 * button only raises an event, and the frame then changes UserData and redraws; the skins page
 * makes its change first and asks for the redraw alone. Each of these paths ends in Refresh, which
 * updates the header, stats, skins and buttons together, so that none of them keeps an old value.
 */
#include "heroes/profile/ui/FrameProfile.h"

#include "core/UserData.h"
#include "core/definitions/ElementData.h"
#include "core/services/SfxPlayer.h"
#include "engine/assets/TextTable.h"
#include "engine/scene/Theme.h"
#include "heroes/profile/ui/UIProfileDossierPage.h"
#include "heroes/profile/ui/UIProfileSkillPage.h"
#include "heroes/profile/ui/UIProfileStat.h"
#include "heroes/ui/UIPartyMark.h"
#include "matchflow/tutorial/Tutorial.h"
#include "shell/UI.h"
#include "shell/main/MenuMain.h"

REGISTER_NODE(FrameProfile);

namespace {

constexpr float SHAKE_STRENGTH = 20;
constexpr float SHAKE_SECONDS = 0.4f;

}  // namespace

void FrameProfile::Awake() {
    BindButtons();
    btnUpgrade.onStep.Subscribe([this] { OnHeroUpgrade(); });
    pageSwitch.onSwitch.Subscribe([this] { RefreshCurrencies(); });
    skinsPage.onSkinChange.Subscribe([this] { Refresh(); });
}

void FrameProfile::BindButtons() {
    BindButton(btnHack.button, [this] {
        UserData::Instance().UpgradeHeroWithCKey(*hero);
        Refresh();
    });
    Bind("btnSelect", [this] {
        // Listeners hear of the choice only if Close succeeds; a refused close leaves the screen
        // as it is and sends nothing.
        if (Close()) onSelect(*hero);
    });
    Bind("btnAlbum", [this] { UI::Instance().ShowMessenger(hero->Data()); });
    Bind("btnFullscreen", [this] { UI::Instance().ShowHeroFullscreen(hero->Data()); });
    Bind("btnFaqStats", [] { UI::Instance().ShowReaderFAQ("Stats"); });
}

void FrameProfile::Init(const HeroData& heroData, bool canGoToAlbum, Action onClosed) {
    // From here on the screen works on the player's record, not on the definition passed in. The
    // record must exist even for a hero not yet owned, since skinsPage.Init below dereferences it.
    hero = UserData::Instance().FindHero(heroData.Id());
    mayOpenChat = canGoToAlbum;
    onClose = std::move(onClosed);

    const ElementData& element = *heroData.element;
    heroAnim.SetData(heroData.profileAnim);
    heroAnim.Play("idle", true);
    // Stays hidden until OnHeroUpgrade shows it, and is hidden again when its clip ends.
    levelUpAnim.SetActive(false);
    Find<Image>("elementBack").SetGradient(element.profileBackGradient);
    Find("light").SetColor(element.statColor);
    Find<Text>("heroName").SetKey("HeroData." + heroData.Id());
    Find<Image>("elementIcon").SetSprite(element.icon);
    Find("codename").SetColor(element.dossierOutlineColor);
    Find<Text>("codename").SetText(Tr("FrameProfile.Spec") + ": " + element.DisplayName());

    btnUpgrade.Init(canGoToAlbum);
    Find<UIProfileSkillPage>("skillPage").Init(heroData);
    Find<UIProfileDossierPage>("dossierPage").Init(heroData);
    skinsPage.Init(*hero);
}

void FrameProfile::Show() {
    MenuBase::Show();
    pageSwitch.ShowPage(0);
    Refresh();
    SfxPlayer::Instance().PlayShowPopup();
}

void FrameProfile::Hide() {
    SfxPlayer::Instance().PlayClosePopup();
    SfxPlayer::Instance().UnpauseMusic();
    MenuBase::Hide();

    MenuMain& menu = UI::Instance().Screen<MenuMain>();
    // The progress step points at a button of the main menu, so it is offered only when that menu
    // is the one on top.
    if (menu.IsOnTop()) Tutorial::Instance().Show(Tutorial::StepType::PROGRESS, &menu.btnProgress);
}

void FrameProfile::Refresh() {
    const bool isOwned = hero->IsAvailable();
    heroAnim.SetSkin(hero->Skin()->id);
    heroAnim.SetColor(ThemeColor(isOwned ? "white" : "silhouette"));
    Find("btnFullscreen").SetActive(isOwned);
    Find("btnAlbum").SetActive(isOwned && mayOpenChat);
    Find("buttons").SetActive(isOwned);
    Find("notFound").SetActive(!isOwned);
    RefreshHeader();
    Find<UIProfileStatsPage>("stats").Refresh(*hero);
    skinsPage.Refresh();
    // What follows concerns the buttons of an owned hero, and "buttons" was hidden above for the
    // others.
    if (!isOwned) return;

    btnHack.Refresh(*hero);
    btnUpgrade.Refresh(*hero);
    // Compares pointers, so the hand has to hold the same record that Init found.
    const bool isInHand = std::ranges::count(UserData::Instance().Hand(), hero) > 0;
    Find<Text>("btnUseCaption").SetKey(isInHand ? "FrameProfile.Change" : "FrameProfile.Use");
}

void FrameProfile::RefreshHeader() {
    Find("levels").SetActive(hero->IsAvailable());
    level.SetText(Tr("HeroLevel.Spaced", hero->Level()));
    Find<Text>("skinLevel").SetKey("FrameProfile.SkinsLevel", hero->SkinsLevel());
    Find<Image>("rankIcon").SetSprite(hero->Rank().icon);
    Find("maxLevel").SetActive(hero->Rank().rarity == TierData::Rarity::S_PLUS);
    Find<UIPartyMark>("partyAnim").Refresh(hero->Data());
}

void FrameProfile::RefreshCurrencies() {
    const bool isOnSkins = skinsPage.ActiveSelf();
    // On the skins page the two counters show what skins cost. Elsewhere they show what upgrades
    // cost, and the first one follows the hero's own kind of key.
    Find<UICurrency>("currency1").Init(isOnSkins ? Currency::Type::CHIPS : UIBtnProfileHack::KeysOf(hero->Data()));
    Find<UICurrency>("currency2").Init(isOnSkins ? Currency::Type::MEDALS : Currency::Type::GOLD);
}

void FrameProfile::OnHeroUpgrade() {
    UserData::Instance().UpgradeHero(*hero);
    // Comes before the effects, so that "pop" plays on the new level number.
    Refresh();
    levelUpAnim.SetActive(true);
    levelUpAnim.Play("animation", false, [this] { levelUpAnim.SetActive(false); });
    level.PlayClip("pop");
    // A held button can ask for a step every 0.2 seconds, while one shake lasts 0.4. Finishing the
    // running shake first keeps the next from starting at a displaced position.
    portrait.CompleteTweens();
    portrait.Tween().Shake(SHAKE_STRENGTH, SHAKE_SECONDS);
}
