/*
 * Walks through the screens where stories, scenes, comics and hero files are read, and through the
 * album and the dossier that lead to them. Most tests start with OpenAlbum, and WatchFirstScene
 * then puts the reader on top of the album, so the order of the two matters. Font size and night
 * mode belong to the player and not to one reader, and the sound sources belong to one shared
 * player, so the tests also check what a change on one screen does to the next or to the one
 * beneath.
 */
#include "core/services/SfxPlayer.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "shell/controls/UIPageSwitch.h"
#include "shell/main/MenuMain.h"
#include "story/StoryTest.h"
#include "story/album/Album.h"
#include "story/album/ui/UIAlbumItem.h"

using testing::ElementsAre;

namespace {

class Readers : public StoryTest {
protected:
    /// Violet has her first two scenes.
    void OpenAlbum() { Run("hero Violet 5 0; chats Violet; tap btnAlbum; tap btnScenes; wait 0.3"); }
    void WatchFirstScene() { Run("tap sheet/0/0/btnWatch; until MenuReader"); }

    std::vector<std::string> CardTitles() const {
        std::vector<std::string> titles;
        // The sheet keeps cards that are switched off, so these are skipped. The result covers the
        // page in view, not the whole album.
        for (const Node* card : Find("sheet").FindAll<UIAlbumItem>()) {
            if (card->ActiveSelf()) titles.push_back(card->Find<Text>("title").GetText());
        }
        return titles;
    }

    static std::string Title(int story) { return Tr(Format("Violet.Story{}_Title", story)); }
    int PageOf(const std::string& screen) const { return Find<UIPageSwitch>(screen + "/pageSwitch").Page(); }

    void SlideFontTo(float share) {
        // The ends are moved out by 40 on both sides, so that a share of 0 or 1 drags past the bar
        // and surely reaches its limit. For a bar from 100 to 500, share 1 ends at 540 and share 0
        // at 60. Shares in between are therefore not exact: 0.25 ends at 180, not 200.
        const Rect bar = Find("MenuReaderSettings/fontSize").CanvasRect();
        Drag(bar.Center(), {Lerp(bar.min.x - 40, bar.Max().x + 40, share), bar.Center().y});
    }
};

TEST_F(Readers, AStoryIsPagedAnewForEachFontSizeWhichIsKept) {
    OpenAlbum();
    WatchFirstScene();
    Text& story = Find<Text>("MenuReader/story");
    EXPECT_EQ(story.GetText(), Tr("Violet.Story1"));
    EXPECT_FLOAT_EQ(story.FontSize(), 37.5f);

    Run("tap btnSettings; wait 0.3");
    SlideFontTo(1);
    EXPECT_FLOAT_EQ(story.FontSize(), 50);
    Run("back; wait 0.3");
    const int lastPage = story.PageCount() - 1;
    ASSERT_GT(lastPage, 1);
    while (IsShown("MenuReader/btnRight")) Tap("MenuReader/btnRight");
    EXPECT_EQ(PageOf("MenuReader"), lastPage);

    Run("tap btnSettings; wait 0.3");
    SlideFontTo(0);
    EXPECT_FLOAT_EQ(story.FontSize(), 25);
    EXPECT_LT(story.PageCount() - 1, lastPage);
    // The reader stood on the last page of the large font, which no longer exists once smaller
    // text needs fewer pages. It has to fall back to the new last page instead of keeping its old
    // number.
    EXPECT_EQ(PageOf("MenuReader"), story.PageCount() - 1);

    Run("back; back");
    Reload();
    // The stored value is the slider's share, not the size in use: 0 stands for the 25 checked
    // above.
    EXPECT_EQ(User().settings.fontSize, 0);
}

TEST_F(Readers, NightModeIsSharedAndEveryTextOpensOnItsFirstPage) {
    OpenAlbum();
    WatchFirstScene();
    const Color dayInk = Find("MenuReader/story").GetColor();
    Run("tap btnNightMode; tap MenuReader/btnRight; back");
    WatchFirstScene();
    // The page was turned before the reader closed, so this shows that the place is not
    // remembered.
    EXPECT_EQ(PageOf("MenuReader"), 0);

    Run("tap btnFaq; until MenuReaderFAQ");
    EXPECT_EQ(TextOf("MenuReaderFAQ/story"), Tr("FAQ.Scenes and Stories_Text"));
    EXPECT_NE(Find("MenuReaderFAQ/story").GetColor(), dayInk);
    Run("tap btnSettings; tap nightModeToggle");
    EXPECT_EQ(Find("MenuReaderFAQ/story").GetColor(), dayInk);
    Run("back; back");
    EXPECT_EQ(Find("MenuReader/story").GetColor(), dayInk) << "the reader beneath follows";
}

TEST_F(Readers, ASceneTakesOverTheSoundUntilItsReaderCloses) {
    SfxPlayer& sfx = SfxPlayer::Instance();
    OpenAlbum();
    WatchFirstScene();
    const Skeleton& anim = Find<Skeleton>("MenuReader/anim");
    EXPECT_EQ(anim.TimeScale(), 0);
    EXPECT_FALSE(sfx.MusicSource().IsPlaying());
    EXPECT_FALSE(sfx.SceneSource().IsPlaying());

    Tap("MenuReader/btnScene");
    EXPECT_EQ(anim.TimeScale(), 1);
    EXPECT_TRUE(sfx.SceneSource().IsPlaying());

    Run("tap btnFullscreen; until FrameFullscreen; wait 0.3; tap 540 960; wait 0.3");
    EXPECT_EQ(TopScreen(), "MenuReader");
    EXPECT_EQ(anim.TimeScale(), 0);
    EXPECT_FALSE(sfx.SceneSource().IsPlaying());
    // Leaving the full screen pauses the scene but must not bring the music back, since the reader
    // is still open.
    EXPECT_FALSE(sfx.MusicSource().IsPlaying());

    Back();
    EXPECT_TRUE(sfx.MusicSource().IsPlaying());
}

TEST_F(Readers, ALikeIsStoredOnceTheReaderClosesAndFoundThroughTheAlbum) {
    OpenAlbum();
    EXPECT_THAT(CardTitles(), ElementsAre(Title(1), Title(2), Title(3)));
    // The sheet has two cards in a row, so sheet/1/0 is the third card, the first that Violet has
    // not unlocked.
    EXPECT_EQ(TextOf("sheet/1/0/blockedText"), Tr("MenuReader.UnblockPrevious", "Violet"));
    Settle();
    // Clears what opening the album sent, after Settle has let it finish. Otherwise an earlier
    // update could be counted as the like.
    Network().ForgetSent();
    Run("tap sheet/0/1/btnWatch; tap btnLike; tap btnLike; tap btnLike");
    Settle();
    EXPECT_THAT(Network().Sent("UpdateCharacterData"), testing::IsEmpty()) << "not while the reader is open";

    Run("back");
    Settle();
    EXPECT_EQ(Network().Sent("UpdateCharacterData").size(), 1U) << "the three taps are stored together";
    Run("kill; menu");
    EXPECT_EQ(Violet().GetScene(1, false)->views, 1);
    Run("tap btnAlbum; tap btnScenes; tap btnLiked");
    // Three taps are on, off and on again, so the scene ends up liked.
    EXPECT_THAT(CardTitles(), ElementsAre(Title(2)));
}

TEST_F(Readers, TheAlbumFiltersByHeroInThePlayersLanguage) {
    Run("language Español");
    UI::Instance().ShowAlbum(&Violet().Data());
    EXPECT_THAT(CardTitles(), ElementsAre(Title(1), Title(2), Title(3), Title(4), Title(5)));
    EXPECT_EQ(TextOf("filters/caption"), "Algunos");
    EXPECT_EQ(TextOf("sheet/0/0/blockedText"), Tr("MenuReader.AgentNotHired"));
    EXPECT_EQ(TextOf("sheet/2/0/blockedText"), Tr("MenuReader.PartyOnly"));

    Run("tap btnOwned; tap filters; tap all");
    EXPECT_EQ(TextOf("all/caption"), "Todos");
    EXPECT_EQ(TextOf("filters/caption"), "Todos");
    Tap("Belle");
    EXPECT_FALSE(Find<Toggle>("all").IsOn());
    Tap("Belle");
    EXPECT_TRUE(Find<Toggle>("all").IsOn());
    Tap("all");
    EXPECT_EQ(TextOf("filters/caption"), "Ninguno");
    EXPECT_THAT(CardTitles(), testing::IsEmpty());
}

TEST_F(Readers, AFilterKeepsTheAlbumsPageWhileItLasts) {
    const auto scenesOf = [](std::initializer_list<const char*> heroes) {
        Album::Filter filter;
        for (const char* hero : heroes) filter.heroes.push_back(GameData::Instance().FindHero(hero));
        // Asks the album itself for the number of scenes, so that the page counts below follow the
        // game data.
        return Count(Album::Scenes(filter));
    };
    OpenAlbum();
    Run("tap btnOwned; tap MenuAlbum/btnRight; tap MenuAlbum/btnRight; tap filters; tap Belle");
    EXPECT_EQ(PageOf("MenuAlbum"), 2);

    Run("tap all; tap all; tap Belle; tap Bolt; reveal Violet; tap Violet; tap blocker");
    // Adding 5 before dividing by 6 rounds up to whole pages of six: 13 scenes make 3 pages, 12
    // make 2. The test needs three pages that shrink to two, so that the open page disappears.
    // With 8 scenes left, the last page shows 2.
    ASSERT_EQ((scenesOf({"Belle", "Bolt", "Violet"}) + 5) / 6, 3);
    Run("tap MenuAlbum/btnRight; tap MenuAlbum/btnRight; tap filters; reveal Bolt; tap Bolt; tap blocker");
    const int left = scenesOf({"Belle", "Violet"});
    ASSERT_EQ((left + 5) / 6, 2);
    EXPECT_EQ(PageOf("MenuAlbum"), 1) << "the last";
    EXPECT_EQ(Count(CardTitles()), left - 6);
}

TEST_F(Readers, SwipesTurnOnlyThePagesOnTop) {
    Run("hero Belle 1 0; chats Belle; tap btnAlbum; tap btnScenes; tap btnOwned");
    WatchFirstScene();
    Run("drag 800 500 300 500; back");
    EXPECT_EQ(PageOf("MenuAlbum"), 0);
    // The same swipe turns the album's page once the reader is gone, which shows that the first
    // one was kept from it and not simply ignored.
    Run("wait 0.1; drag 800 70 300 70");
    EXPECT_EQ(PageOf("MenuAlbum"), 1);
}

TEST_F(Readers, TheDossierOpensOneCardAtATimeAndLeadsToTheWholeFile) {
    Violet().SetHasDossierWarning(true);
    Run("tap btnDossier; wait 0.3");
    const MenuMain& menu = UI::Instance().Screen<MenuMain>();
    EXPECT_FALSE(menu.bottom.ActiveSelf() || menu.playerIcon.ActiveSelf()) << "the tab bar and the icon are put away";
    // A card counts as open by its height, so the waits of 1.1 let it finish growing or shrinking
    // before it is measured.
    const auto isOpen = [this](int card) { return Find(Format("agentsDeck/0/{}", card)).Size().y > 500; };
    EXPECT_TRUE(IsShown("agentsDeck/0/0/newHero"));
    Run("tap agentsDeck/0/1; wait 1.1; reveal agentsDeck/0/0; tap agentsDeck/0/0; wait 1.1");
    EXPECT_THAT((std::array{isOpen(0), isOpen(1), isOpen(2)}), ElementsAre(true, false, true)) << "the last stays open";
    EXPECT_FALSE(Violet().HasDossierWarning());
    EXPECT_EQ(TextOf("agentsDeck/0/0/heroDescription"), Tr("HeroData.Violet_Profile"));

    Tap("agentsDeck/0/0/readerBtn");
    EXPECT_THAT(TextOf("MenuReaderHero/story"), testing::EndsWith(Tr("HeroData.Violet_Notes")));
    Run("back; tap agentsDeck/0/0/fullscreenHeroBtn; until FrameHeroFullscreen; back; tap agentsDeck/0/0/heroName; "
        "wait 1");
    EXPECT_FALSE(isOpen(0));

    Run("back; hero Belle 1 0; tap btnDossier; wait 0.3");
    EXPECT_EQ(TextOf("agentsDeck/0/3/heroName"), Tr("HeroData.Belle")) << "a newcomer's card comes last";
    // The exception for the last card moves along: card 2 was open as the last one and closes once
    // Belle's card follows it.
    EXPECT_THAT((std::array{isOpen(2), isOpen(3)}), ElementsAre(false, true));
    Back();
    EXPECT_TRUE(menu.bottom.ActiveSelf() && menu.playerIcon.ActiveSelf());
}

TEST_F(Readers, AComicClosesAfterItsLastPage) {
    const ComicsData& issue = *GameData::Instance().comics.at(1);
    // The first issue is left on a later page, so the second would fail at once if it took over
    // that page. The tap on btnPrev must neither close the issue nor leave its first page.
    Run("tap btnDossier; tap tabComics; tap comics/0/0; tap btnNext; back; tap comics/0/1; tap btnPrev");
    for (const std::string& page : issue.pages) {
        EXPECT_EQ(Find<Image>("FrameComics/page").SpriteAddress(), page);
        Tap("FrameComics/btnNext");
    }
    EXPECT_EQ(TopScreen(), "FrameDossier");
}

}  // namespace
