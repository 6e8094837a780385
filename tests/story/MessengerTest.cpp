/*
 * Plays the chats with heroes through the screen, by tapping answers, and compares the visible
 * bubbles with the texts in DialogData. A test opens a chat, answers, and then checks both the
 * screen and the state behind it, such as scenes won and replies, gifts or chips spent. The player
 * and the achievements are shared singletons, so several tests note a count first and compare it
 * after the action. Checks that follow a Reload read what the backend kept, not what was merely
 * set in memory.
 */
#include "core/Net.h"
#include "core/TitleData.h"
#include "core/definitions/ItemIds.h"
#include "core/player/Achievements.h"
#include "shell/UI.h"
#include "story/StoryTest.h"
#include "story/dialogs/Dialog.h"
#include "story/dialogs/Replies.h"
#include "story/dialogs/ui/UIMessengerMessage.h"

using testing::ElementsAre;

namespace {

constexpr const char* LEFT_ANSWER = "choice/0/btnSend";
constexpr const char* RIGHT_ANSWER = "choice/1/btnSend";

class Messenger : public StoryTest {
protected:
    void OpenChatOf(const std::string& heroId) {
        UI::Instance().ShowMessenger(*GameData::Instance().FindHero(heroId));
        Wait(0.5f);
    }

    /// Sends the answer and waits for all that the hero has to say to it.
    void Answer(const char* button) {
        Tap(button);
        Until([this] { return !IsShown("typing"); }, "the hero to stop typing");
    }

    std::vector<std::string> Bubbles() const {
        std::vector<std::string> lines;
        for (const Node* bubble : Find("messages").FindAll<UIMessengerMessage>()) {
            // A bubble whose caption is hidden can still turn up in the search, so visibility
            // decides what counts as a line.
            const Text& caption = bubble->Find<Text>("messageCaption");
            if (caption.ActiveInHierarchy()) lines.push_back(caption.GetText());
        }
        return lines;
    }

    /// The lines of these messages of Violet's first chat.
    static std::vector<std::string> Script(std::initializer_list<int> messageIds) {
        // One message can hold several lines and each becomes its own entry, so Script({1, 3, 4})
        // may be longer than three.
        std::vector<std::string> lines;
        for (const int id : messageIds)
            std::ranges::copy(DialogData::GetText("Violet", 1, id), std::back_inserter(lines));
        return lines;
    }

    void LeaveReplies(int count) {
        // The request is worked out from the old count, so it has to come before SetReplies: going
        // from 6 to 3 consumes 3. Changing only the local count would not last beyond the next
        // Reload.
        Net::Instance().RequestConsumeItem(ItemIds::REPLY, User().Replies() - count);
        User().SetReplies(count);
        Settle();
    }

    /// Opens Violet's third chat, and returns what its left answer costs.
    DialogData::Response::Gift ReachGiftChat() {
        // The third chat stays locked below 25, so the first two are finished at 5 before Violet
        // is raised.
        Run("hero Violet 5 0; chats Violet; hero Violet 25 0; wait 1");
        OpenChatOf("Violet");
        return Violet().FindDialog(3)->CurrentRequest()->responses.front().gifts.at(0);
    }

    static const GiftData& Gift(const std::string& id) { return *GameData::Instance().FindGift(id); }
    static const TitleData::Config::RepliesPrices& Prices() { return TitleData::Instance().ConfigData().repliesPrices; }
};

TEST_F(Messenger, EitherBranchLeadsToTheSceneAndAHalfAnsweredChatSurvivesARelaunch) {
    const int replies = User().Replies();
    Tap("btnAlbum");
    Answer(RIGHT_ANSWER);
    EXPECT_EQ(Bubbles(), Script({1, 3, 4}));
    EXPECT_EQ(TextOf("chats/0/0/progress/caption"), "2/3");

    Reload();
    Run("tap btnAlbum; wait 0.5");
    EXPECT_EQ(Bubbles(), Script({1, 3, 4}));
    EXPECT_FALSE(Violet().FindDialog(1)->IsNew());

    // Tap rather than Answer, because the scene must be there while the hero is still typing. The
    // bubbles are compared only once btnScene is seen.
    Tap(LEFT_ANSWER);
    EXPECT_TRUE(Violet().GetScene(0, false)) << "the scene does not wait for the typing";
    Run("see btnScene");
    EXPECT_EQ(Bubbles(), Script({1, 3, 4, 5, 7}));
    EXPECT_EQ(TextOf("chats/0/0/progress/caption"), "Complete");
    Tap("btnScene");
    EXPECT_THAT(Stack(), ElementsAre("MenuMain", "MenuReader", "FrameFullscreen"));

    Reload();
    EXPECT_TRUE(Violet().IsDialogDone(1));
    EXPECT_TRUE(Violet().GetScene(0, false));
    EXPECT_EQ(User().Replies(), replies - 2);
    EXPECT_EQ(Achievements::Instance().RepliesConsumed(), 2);
}

TEST_F(Messenger, LinesArriveOneByOneAndAtOnceWhenTheChatIsReopened) {
    OpenChatOf("Violet");
    Tap(LEFT_ANSWER);
    Wait(1.8f);
    EXPECT_EQ(Bubbles(), Script({1, 2}));
    Until([this] { return Bubbles() != Script({1, 2}); }, "the first line", 3.3f);
    EXPECT_EQ(Bubbles().size(), Script({1, 2}).size() + 1);
    EXPECT_FALSE(IsShown("btnSend"));

    Run("tap chats/0/0; wait 6");
    EXPECT_EQ(Bubbles(), Script({1, 2, 4}));
    // Expects one button for each line of messages 1 and 4 and two for the choice. Message 2, the
    // player's own answer, adds none.
    EXPECT_EQ(Find("messages").FindAll<Button>().size(), Script({1, 4}).size() + 2) << "one choice, offered once";
}

TEST_F(Messenger, AnAnswerNeedsEveryGiftInFull) {
    const auto [giftId, count] = ReachGiftChat();
    // With a count of 1 the first grant would be nothing. For a count of 3 the test grants 2, sees
    // "2/3", grants 2 more to hold 4, pays 3 and ends with 1.
    ASSERT_GT(count, 1);
    User().GrantGift(Gift(giftId), count - 1);
    OpenChatOf("Violet");
    EXPECT_FALSE(Find<Button>(LEFT_ANSWER).IsInteractable());
    EXPECT_EQ(TextOf("choice/0/UIMessengerGift/caption"), Format("{}/{}", count - 1, count));
    EXPECT_FALSE(Violet().FindDialog(3)->HasGifts());
    EXPECT_EQ(Violet().FindDialog(3)->NeededGifts().size(), 2u);

    User().GrantGift(Gift(giftId), 2);
    OpenChatOf("Violet");
    EXPECT_TRUE(IsShown("warningGift"));
    const int givenBefore = Achievements::Instance().GiftsConsumed();
    Answer(LEFT_ANSWER);
    Reload();
    EXPECT_EQ(User().Gifts()[&Gift(giftId)], 1);
    EXPECT_EQ(Achievements::Instance().GiftsConsumed(), givenBefore + count);
    EXPECT_TRUE(Violet().GetScene(2, false));
}

TEST_F(Messenger, WithEverySceneOpenAnswersAreFree) {
    User().SetIsAllScenesOpen(true);
    Hero& violet = Violet();
    violet.AddDialog(5);
    OpenChatOf("Violet");
    const int replies = User().Replies();
    EXPECT_FALSE(IsShown("UIMessengerGift"));
    Answer(LEFT_ANSWER);
    EXPECT_TRUE(violet.GetScene(0, true));
    EXPECT_EQ(User().Replies(), replies);
    EXPECT_THAT(User().Gifts(), testing::Each(testing::Pair(testing::_, 0)));
}

TEST_F(Messenger, LockedChatsSayWhyAndOpenWhenTheirTurnComes) {
    Run("hero Violet 5 0");
    OpenChatOf("Violet");
    EXPECT_EQ(TextOf("chats/0/0/opening"), Script({1}).front().substr(0, 20) + "...");
    EXPECT_EQ(TextOf("chats/0/1/blockCaption"), Tr("Messenger.NeedDialog"));
    EXPECT_EQ(TextOf("chats/0/2/blockCaption"), Tr("Messenger.NeedLevel", 25));
    EXPECT_EQ(TextOf("chats/0/4/blockCaption"), Tr("Messenger.NeedParty"));

    // Set before the first chat is finished, since until then the caption names the missing chat
    // and not the time. The two answers use up a little of the ten minutes, hence the 9m.
    Violet().FindDialog(2)->startTime = UserData::Time().AddMinutes(10);
    Answer(LEFT_ANSWER);
    Answer(LEFT_ANSWER);
    EXPECT_THAT(TextOf("chats/0/1/blockCaption"), testing::StartsWith("Opens in 9m"));
    Run("skip 10m; wait 1; tap chats/0/1");
    EXPECT_EQ(Bubbles(), DialogData::GetText("Violet", 2, 1));
}

TEST_F(Messenger, AHeroWhoseChatIsLockedShowsNobodyElses) {
    Hero& stranger = *User().FindHero("Ember");
    ASSERT_FALSE(stranger.IsAvailable());
    Run("hero Violet 1 0");
    // Gives the locked hero a chat, so that the empty screen below comes from the lock and not
    // from having nothing to show.
    stranger.AddDialog(1);
    OpenChatOf("Violet");
    ASSERT_TRUE(IsShown("btnSend"));

    Tap("heroes/0/0");
    EXPECT_EQ(TextOf("FrameMessenger/chats/0/0/blockCaption"), Tr("Messenger.NeedAgent"));
    EXPECT_THAT(Bubbles(), testing::IsEmpty());
    EXPECT_FALSE(IsShown("btnSend"));
}

TEST_F(Messenger, AnUnlistedHeroAndUnknownRecordsArePassedOver) {
    // Chat 99 is unknown and has the later messageTime, so it must not be taken for the latest
    // chat. Chat 1 stands at its first message, which is what the screen shows although Ember was
    // asked for.
    Violet().InitDialogsSaveData(R"({"dialogs": [{"id": 1, "path": [1], "messageTime": "2030-01-01T00:00:00"},
                                                 {"id": 99, "path": [1], "messageTime": "2031-01-01T00:00:00"}]})");
    OpenChatOf("Ember");
    EXPECT_EQ(Bubbles(), Script({1}));

    DialogData::Response answer = Violet().FindDialog(1)->CurrentRequest()->responses.front();
    answer.gifts = {{"gift_unheardOf", 1}};
    EXPECT_TRUE(Replies::CanPayGifts(*Violet().FindDialog(1), answer));
    Replies::Answer(Violet(), *Violet().FindDialog(1), answer);
    EXPECT_EQ(Achievements::Instance().GiftsConsumed(), 0);
}

TEST_F(Messenger, TheRefillClockStartsOnlyFromAFullPool) {
    // With a pool of 2 this leaves 3 replies. The first answer brings them to 2, still a full
    // pool, so no clock shows. The second brings them to 1 and starts the hour.
    LeaveReplies(User().MaxReplies() + 1);
    OpenChatOf("Violet");
    Answer(LEFT_ANSWER);
    EXPECT_FALSE(IsShown("FrameMessenger/energyTimer"));
    Answer(LEFT_ANSWER);
    EXPECT_THAT(TextOf("FrameMessenger/energyTimer"), testing::StartsWith("Next reply in 59m"));
    Run("skip 1h; wait 0.1");
    EXPECT_EQ(TextOf("energyValue"), "2/2");
}

TEST_F(Messenger, TheCounterShowsEveryReplyThatCanBeSpentAlsoBeyondThePool) {
    ASSERT_EQ(User().MaxReplies(), 2);
    // A new player starts with more than the pool holds.
    ASSERT_GT(User().Replies(), User().MaxReplies());
    // The first entry is spelled out as a pair so that the type of the list can be deduced. Its
    // count is read before the loop starts. The counts go down, so LeaveReplies never has to
    // consume a negative amount. Above the pool of 2 the plain number is shown.
    for (const auto& [replies, shown] : {std::pair{User().Replies(), "6"}, {3, "3"}, {2, "2/2"}, {1, "1/2"}}) {
        LeaveReplies(replies);
        Run("tap btnMain; wait 0.5");
        EXPECT_EQ(TextOf("repliesValue"), shown) << "on the tab, with " << replies;
        OpenChatOf("Violet");
        EXPECT_EQ(TextOf("energyValue"), shown) << replies << " replies";
    }
}

TEST_F(Messenger, WithoutRepliesTheChoiceWaitsForARefill) {
    LeaveReplies(0);
    const int chips = User().Chips();
    OpenChatOf("Violet");
    Tap(LEFT_ANSWER);
    EXPECT_EQ(TopScreen(), "UIMessengerEnergyPopup");
    EXPECT_THAT(Violet().FindDialog(1)->path, ElementsAre(1));

    Tap("btnFillPool");
    Answer(LEFT_ANSWER);
    Reload();
    EXPECT_EQ(User().Replies(), User().MaxReplies() - 1);
    EXPECT_EQ(User().Chips(), chips - Prices().fillPool);
}

TEST_F(Messenger, EnlargingCostsMoreEachTimeAndNeverTakesRepliesAway) {
    Run("grant chips 5000");
    OpenChatOf("Violet");
    int chips = User().Chips();
    const int firstSize = User().MaxReplies();
    const int replies = User().Replies();
    // Each price buys one more place in the pool. Replies rise only when the new size exceeds
    // them: with 6 replies, a pool growing from 2 to 3 leaves them at 6.
    for (const int price : Prices().addPool) {
        Run("tap btnEnergy; tap btnAddPool");
        Settle();
        EXPECT_EQ(User().Chips(), chips -= price);
        EXPECT_EQ(User().Replies(), std::max(replies, User().MaxReplies()));
    }
    Tap("btnEnergy");
    EXPECT_FALSE(Find<Button>("btnAddPool").IsInteractable());
    EXPECT_FALSE(Find<Button>("btnFillPool").IsInteractable());
    Reload();
    EXPECT_EQ(User().MaxReplies(), firstSize + Count(Prices().addPool));
    EXPECT_EQ(User().Replies(), std::max(replies, User().MaxReplies()));
}

TEST_F(Messenger, ARefusedPurchaseGivesTheChipsBack) {
    LeaveReplies(0);
    const int chips = User().Chips();
    OpenChatOf("Violet");
    for (const char* offer : {"btnFillPool", "btnAddPool"}) {
        Network().Refuse("SubtractUserCurrency");
        Tap("btnEnergy");
        Tap(offer);
        Settle();
        EXPECT_EQ(User().Chips(), chips) << offer;
        EXPECT_EQ(TextOf("energyValue"), "0/2") << offer;
    }
    // Both purchases did reach the network, so the unchanged chips above do not come from offers
    // that were never taken.
    EXPECT_EQ(Network().Sent("SubtractUserCurrency").size(), 2u);
}

}  // namespace
