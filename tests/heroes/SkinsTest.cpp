/*
 * Covers skins from three sides: the shop on a hero's profile, the list of skins on the squad
 * page, and the generator that draws one for nanofiber. Slots are found by the skin they show
 * rather than by position, and the generator's draw is scripted so that the result is known
 * beforehand. Refused requests test that a payment comes back in full, and relaunches test that
 * the outcome was stored.
 */
#include "HeroesFixture.h"
#include "heroes/skins/SkinGenerator.h"
#include "heroes/skins/SkinRules.h"
#include "heroes/skins/ui/UIProfileSkinSlot.h"

namespace {

class SkinsTest : public HeroesFixture {
protected:
    void OpenPage() { game.Run("tap btnSquad; tap tabAllSkins"); }

    static const SkinData& Skin(const char* itemId) { return *GameData::Instance().FindSkin(itemId); }

    std::vector<UIProfileSkinSlot*> Slots() const {
        auto slots = game.Find("skinsPage").FindAll<UIProfileSkinSlot>();
        // The search also finds slots hidden by the filters, so these are dropped.
        std::erase_if(slots, [](const Node* slot) { return !slot->ActiveInHierarchy(); });
        return slots;
    }

    void TapSlot(const SkinData& skin) {
        // Marks the slot by node id so that the script can name it, and clears the id of the other
        // visible slots so that an earlier mark does not match as well. Skins are compared by
        // address, so pass the object held by GameData.
        for (UIProfileSkinSlot* slot : Slots()) slot->SetNodeId(slot->Skin() == &skin ? "wanted" : "");
        game.Run("reveal wanted; tap wanted; until UIInfoPopup");
    }

    /// Makes the generator draw the last skin of its pool.
    void Generate() {
        // The draw must be scripted before the tap that uses it.
        Random::Script({1});
        game.Run("tap btnNormal");
        game.Settle();
    }
};

TEST_F(SkinsTest, ALimitedSkinIsBoughtForMedalsOnTheProfileAndTakenOffAgain) {
    const SkinData& skin = *SkinRules::LimitedSkins().front();
    // Exactly the price is granted, so the medals must end at 0.
    game.Run(Format("hero {} 1 1; grant medals {}", skin.hero->Id(), skin.GetPrice(Currency::Type::MEDALS)));
    const Hero& hero = *User().FindHero(skin.hero->Id());
    UI::Instance().ShowHeroProfile(*skin.hero, true);
    game.Run("tap tabSkins");
    TapSlot(skin);
    game.Run("tap UIShopSkinInfo/btnBuy; tap confirmBtn; until FrameProfile");
    EXPECT_EQ(hero.Skin(), &skin);
    EXPECT_EQ(User().Medals(), 0);
    // A worn limited skin adds 10 to the level on show but not to the real one: a hero at level 1
    // reads "LV. 11".
    EXPECT_EQ(TextOf("FrameProfile/level"), Format("LV. {}", hero.RealLevel() + 10));

    game.Run("tap skinsPage/btnTakeOff; back");
    EXPECT_TRUE(hero.Skin()->IsBase());
    // The ten levels of the skin must not be sent as upgrades.
    EXPECT_EQ(SentCount("UpgradeHero"), 0);
    ExpectTheSameAfterARelaunch();
}

TEST_F(SkinsTest, ASkinWornFromTheSquadPageIsSaved) {
    User().AddFreeSkin(Skin("Violet_alt"));
    game.Settle();
    OpenPage();
    TapSlot(Skin("Violet_base"));
    game.Run("tap btnWear");
    EXPECT_EQ(GetHero("Violet").Skin()->id, "base");
    ExpectTheSameAfterARelaunch();
}

TEST_F(SkinsTest, TheFiltersChooseBetweenOwnedAndLockedSkinsAndHeroes) {
    OpenPage();
    EXPECT_TRUE(SkinRules::IsOfSeason(*Slots().front()->Skin()->collection));
    EXPECT_EQ(Slots().back()->Skin()->collection->id, "basic");

    // The two buttons are separate switches. With locked skins off three owned ones stay, and with
    // owned off as well the list is empty.
    game.Run("tap btnLocked");
    EXPECT_EQ(Slots().size(), 3) << "the starters' own looks";
    game.Run("tap btnOwned");
    EXPECT_TRUE(Slots().empty());

    game.Run("tap btnLocked; tap filters; tap items/0");
    EXPECT_EQ(TextOf("filters/caption"), "None");
    game.Run("tap items/1");
    EXPECT_EQ(TextOf("filters/caption"), "Some");
    EXPECT_EQ(Slots().size(), Data("Belle")->skins.size() - 1) << "a missing hero's own look is never listed";
}

TEST_F(SkinsTest, TheGeneratorGrantsANewSkinAndPaysChipsForADuplicate) {
    const SkinData& skin = *SkinGenerator::Pool().back();
    // One nanofiber short of two draws. At a price of 100 that is 199: the first draw leaves 99
    // and a disabled button, and the 1 granted later pays for exactly one more.
    game.Run(Format("hero {} 1 1; grant nanofiber {}", skin.hero->Id(), 2 * SkinGenerator::Price() - 1));
    OpenPage();
    Generate();
    EXPECT_EQ(User().FindHero(skin.hero->Id())->Skin(), &skin);
    game.Run("tap confirmBtn; see btnNormal");
    EXPECT_FALSE(game.Find<Button>("btnNormal").IsInteractable());

    const int chips = User().Chips();
    game.Run("grant nanofiber 1");
    Generate();
    // The second draw hits the same skin, so a third of its chip price is paid out, rounded down.
    EXPECT_EQ(User().Chips(), chips + skin.GetPrice(Currency::Type::CHIPS) / 3);
    EXPECT_EQ(User().Nanofiber(), 0);
    ExpectTheSameAfterARelaunch();
}

TEST_F(SkinsTest, ARefusedPaymentIsAddedBackToWhatWasGainedMeanwhile) {
    game.Run(Format("grant nanofiber {}", SkinGenerator::Price()));
    OpenPage();
    game.Network().DelayAnswers(60);
    game.Network().Refuse("ConsumeItem");
    game.Run("tap btnNormal; grant nanofiber 7; see btnNormal");
    // The refused price is added to the current balance, so the 7 gained while waiting are kept.
    EXPECT_EQ(User().Nanofiber(), SkinGenerator::Price() + 7);
    ExpectTheSameAfterARelaunch();
}

TEST_F(SkinsTest, ASkinThatTheBackendDoesNotGrantIsRepaid) {
    game.Run(Format("grant nanofiber {}", SkinGenerator::Price()));
    OpenPage();
    const std::string before = StateJson();
    // Here the payment goes through and only the grant fails, so the price has to be repaid and
    // the skin must not stay with the player.
    game.Network().Refuse("AddItem");
    Generate();
    EXPECT_EQ(StateJson(), before);
    EXPECT_FALSE(SkinRules::IsHeld(*SkinGenerator::Pool().back()));
    EXPECT_TRUE(game.CanTap("btnNormal"));
    ExpectTheSameAfterARelaunch();
}

}  // namespace
