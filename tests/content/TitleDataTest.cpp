// What the features take for granted about the documents that the backend serves, and that everything can be earned.

#include <map>
#include <set>

#include "backend/content/Content.h"
#include "content/ContentCheck.h"
#include "core/TitleData.h"
#include "core/definitions/ShopData.h"
#include "core/definitions/loading/DefinitionFile.h"
#include "engine/assets/Content.h"
#include "heroes/freeagent/FreeAgent.h"
#include "match/record/GameLog.h"
#include "matchflow/events/Trials.h"
#include "matchflow/events/ui/MenuParty.h"
#include "matchflow/events/ui/UIPartySpinReward.h"
#include "progression/league/League.h"
#include "progression/road/Progress.h"
#include "progression/streak/RankStreak.h"
#include "progression/tower/Tower.h"
#include "seasonpass/HeroPass.h"
#include "shell/UI.h"
#include "shop/PersonalOffer.h"
#include "shop/wheel/Reward28Days.h"
#include "story/campaign/PvE.h"
#include "story/dialogs/DialogData.h"

namespace {

using Seasons = std::vector<Trials::SeasonTrial>;
using PassSkins = HeroPass::TitleData::Skins;

/// One member of a document, for what a feature keeps to itself.
template <class T>
T MemberOf(const std::string& json, const std::string& name) {
    // Reads in two steps: first each member as raw text, then the named one as T. The types of the
    // other members therefore do not matter. A missing member makes at throw, which ends the test
    // as failed.
    return FromJson<T>(FromJson<std::map<std::string, RawJson>>(json).at(name).text);
}

// Holds the backend's documents against the definitions and against what the features have made of
// them after the login. Some tests read a document as it is served, others ask the feature that
// has loaded it, and several compare the two. The later tests turn the question round: they gather
// everything that some source gives away, and then look for heroes, skins and scenes that are not
// among it.
class Documents : public ContentCheck {
protected:
    // Documents depend on the time they are served for, so this asks for the game's own date and
    // not the computer's.
    std::string Document(const std::string& key) const { return served.TitleData(game.Now()).at(key); }
    Seasons EventSeasons() const { return FromJson<Seasons>(Document("trialsList")); }

    template <class Named>
    static const SkinData* FindSkin(const Named& skin) {
        // Takes any type with a heroId and a skinId, such as a limited skin of an event or one of
        // the pass. The two are joined with an underscore to form the id.
        return Data().FindSkin(skin.heroId + "_" + skin.skinId);
    }

    // The test's own reading of the backend's folder, which can be asked for other dates than the
    // game's.
    const backend::Content served{Content::Instance().DataFolder() / "backend"};
};

template <class Entry>
int CountCovering(const std::vector<Entry>& entries, DateTime time) {
    // The start belongs to the span and the end does not. Where one entry ends at the moment the
    // next begins, that moment counts once, not twice.
    return static_cast<int>(
        std::ranges::count_if(entries, [&](const Entry& e) { return e.start <= time && time < e.end; }));
}

// Follows every answer to see that each path ends at the last request. The steps guard against
// circles: a path that visits more requests than the chat has must have met one twice. With 3
// requests the calls get 3, 2 and 1, and a fourth gets 0 and fails. A request that has answers
// needs exactly two, and an answer that leads to an unknown request fails as null.
bool LeadsToTheEnd(const DialogData& dialog, const DialogData::Request* request, int stepsLeft) {
    if (!request || stepsLeft == 0) return false;
    if (request->responses.empty()) return request == &dialog.requests.back();
    return Count(request->responses) == 2 && std::ranges::all_of(request->responses, [&](const auto& response) {
               return LeadsToTheEnd(dialog, dialog.FindRequest(response.nextRequestId), stepsLeft - 1);
           });
}

TEST_F(Documents, TheRoadRisesInPairsAndOpensEachArenaAtItsThreshold) {
    const std::vector<TitleData::Arena>& arenas = TitleData::Instance().Arenas();
    EXPECT_EQ(arenas.size(), Data().arenas.size()) << "backend/title/arenas.json against definitions/arenas.json";

    SCOPED_TRACE("backend/title/progress2.json");
    // The steps come in pairs, so an odd number means that one half is missing.
    EXPECT_EQ(Progress::Instance().Steps().size() % 2, 0u);
    EXPECT_TRUE(Data().FindChest(MemberOf<std::string>(Document("progress2"), "replaceChestId")));
    int arena = 0;
    // These hold the values of an earlier step. They start at 0, so the first step must already
    // ask for more than 0 points.
    for (int points = 0, strength = 0; const Progress::Step& step : Progress::Instance().Steps()) {
        SCOPED_TRACE(Format("the step at {} points", step.value));
        const Progress::Reward& prize = step.reward;
        // The exchange returns the previous value and stores the new one, so one line both
        // compares and moves on.
        EXPECT_GT(step.value, std::exchange(points, step.value));
        // A strength of 0 sets no demand. The exchange is then skipped and the last real demand is
        // kept: after 10, 0, 20 the 20 is compared with 10. Equal demands pass here, unlike equal
        // points.
        EXPECT_TRUE(step.strength == 0 || step.strength >= std::exchange(strength, step.strength));
        EXPECT_TRUE(prize.heroId.empty() || Data().FindHero(prize.heroId)) << prize.heroId;
        EXPECT_TRUE(prize.chestId.empty() || Data().FindChest(prize.chestId)) << prize.chestId;
        // An arenaId of 0 means that the step opens no arena, so the rest does not apply.
        if (prize.arenaId == 0) continue;
        EXPECT_EQ(step.id % 2, 0);
        // Counts along, so arenas must be opened in order and without a gap: 1, then 2, then 3.
        EXPECT_EQ(prize.arenaId, ++arena);
        // The game knows the threshold from two documents, which have to agree.
        EXPECT_EQ(step.value, arenas.at(arena).minProgress);
    }
    // Arena 0 is not opened by a step, so four arenas need the count to end at 3.
    EXPECT_EQ(arena + 1, Count(arenas));
}

// The game's timers end a round when the backend's next one begins, and its arrows mark those whom the backend moves.
TEST_F(Documents, TheGameAndTheBackendKeepOneLeagueCalendar) {
    const League& league = League::Instance();
    const League::Calendar& game = league.GetCalendar();
    const backend::LeagueCalendar& service = served.leagueCalendar;
    const backend::Cycle& rounds = service.rounds;
    // The round after the current one begins at the very moment the game's timer for this round
    // runs out.
    EXPECT_EQ(league.RoundEndTime(), rounds.StartOf(rounds.PeriodAt(UserData::Time()) + 1));
    // Going back to the start of the period changes nothing only if the moment already lies on a
    // border between rounds.
    EXPECT_EQ(rounds.StartOf(rounds.PeriodAt(league.SeasonEndTime())), league.SeasonEndTime())
        << "a season ends with a round";
    EXPECT_EQ(game.RoundLength(), rounds.length);
    EXPECT_EQ(game.promoted, service.promoted);
    EXPECT_EQ(game.relegated, service.relegated);
    // Those who rise and those who fall must be different players. In a group of 10, 5 and 5 just
    // fit, while 6 and 5 would overlap.
    EXPECT_LE(service.promoted + service.relegated, service.groupSize) << "backend/title/leagueCalendar.json";
}

TEST_F(Documents, TheLadderTheTowerAndTheOffersAreComplete) {
    EXPECT_EQ(Count(League::Instance().Leagues()), 15) << "backend/title/leagues.json";
    for (const League::LeagueData& league : League::Instance().Leagues()) {
        for (const std::string& id : league.seasonRewards.chests) {
            EXPECT_TRUE(Data().FindChest(id)) << "backend/title/leagues.json: " << id;
        }
    }
    for (const auto& reward : MemberOf<std::vector<RankStreak::Reward>>(Document("rankStreak"), "reward")) {
        EXPECT_EQ(reward.id, "GL") << "backend/title/rankStreak.json";
    }
    const auto offers = FromJson<std::vector<std::vector<PersonalOffer::Values>>>(Document("personalOffer"));
    EXPECT_EQ(offers.size(), Data().tiers.size()) << "backend/title/personalOffer.json";
    for (const auto& bands : offers) {
        // The pointer that FindChest returns serves as the answer, so a band with an unknown chest
        // counts as one without a chest.
        const auto isChest = [](const PersonalOffer::Values& band) { return Data().FindChest(band.chestId); };
        // Exactly two in each list, as one more or one fewer fails.
        EXPECT_EQ(std::ranges::count_if(bands, isChest), 2) << "backend/title/personalOffer.json";
    }

    SCOPED_TRACE("backend/title/tower.json");
    const std::string tower = Document("tower");
    // The members are called rewards1, rewards2 and so on. A missing one throws, and an empty one
    // fails.
    for (int tier = 1; tier <= Tower::CARDS_COUNT; ++tier) {
        EXPECT_FALSE(MemberOf<Tower::Rewards>(tower, Format("rewards{}", tier)).items.empty()) << "rewards" << tier;
    }
    const auto hackPrices = MemberOf<std::vector<int>>(tower, "hackPrices");
    // The order matters, since min must not be called on an empty list.
    EXPECT_TRUE(!hackPrices.empty() && std::ranges::min(hackPrices) > 0);
    EXPECT_GT(Tower::Instance().StartPrice(), 0);
    EXPECT_GT(MemberOf<float>(tower, "ticketChance"), 0) << "premium must be within reach of play in every season";
    // A ticket that starts above the top floor could never be found.
    EXPECT_LE(MemberOf<int>(tower, "minTicketFloor"), Tower::FLOORS_COUNT);
}

TEST_F(Documents, ThePassIsLongEnoughAndEveryTaskHasAGoal) {
    const std::vector<HeroPassStep>& steps = HeroPass::Instance().Data().steps;
    EXPECT_GE(Count(steps), 60) << "backend/title/heropass.json: an avatar unlocks at step 60";
    for (const HeroPassStep& step : steps) {
        for (const HeroPassReward& reward : {step.Reward(), step.PremiumReward()}) {
            // A skin is exempt from the count, because there the count tells which skin of the
            // pair is meant, and 0 is a valid choice. Anything else needs a positive count, and a
            // chest must also be defined.
            EXPECT_TRUE(reward.IsSkin() || (reward.count > 0 && (!reward.IsChest() || reward.GetChest())))
                << "backend/title/heropass.json: step " << step.Idx() << ", " << reward.itemId;
        }
    }

    const auto goals = ReadDefinition<std::vector<HeroPassTask::Data>>("passTasks");
    constexpr int DRAWS = 300;  // Enough to meet each of the two dozen types.
    for (const auto kind : {HeroPassTask::Kind::DAILY, HeroPassTask::Kind::WEEKLY, HeroPassTask::Kind::MONTHLY}) {
        for (int i = 0; i < DRAWS; ++i) {
            const HeroPassTask task = HeroPassTask::Draw(kind, goals);
            // An ASSERT, so that one bad goal is reported once and not again for each draw that
            // meets it.
            ASSERT_GT(task.goal, 0) << "definitions/passTasks.json: " << task.Title();
        }
    }
}

TEST_F(Documents, EveryHeroHasAChainOfChatsThatEndInItsScenes) {
    for (const HeroData* hero : Data().heroes) {
        for (int scene = 0; scene < Count(hero->scenes); ++scene) {
            SCOPED_TRACE(Format("backend/dialogs.json: {}, scene {}", hero->Id(), scene));
            // The last argument asks for an ordinary scene. Limited ones are looked up with true.
            const DialogData* dialog = DialogData::FindByScene(hero->Id(), scene, false);
            ASSERT_TRUE(dialog);
            // Scenes count from 0 and chats from 1. Scene 2 belongs to chat 3, which requires chat
            // 2, and scene 0 belongs to chat 1, which requires none.
            EXPECT_EQ(dialog->id, scene + 1);
            EXPECT_EQ(dialog->requiredDialog ? dialog->requiredDialog->dialogId : 0, scene);
        }
        for (const DialogData& dialog : DialogData::All(hero->Id())) {
            SCOPED_TRACE(Format("backend/dialogs.json: {}, chat {}", hero->Id(), dialog.id));
            // The first request is used right below, so a chat without any must stop here.
            ASSERT_FALSE(dialog.requests.empty());
            // Allows as many steps as there are requests, which is enough for any path without a
            // circle.
            EXPECT_TRUE(LeadsToTheEnd(dialog, &dialog.requests.front(), Count(dialog.requests)));
            for (const DialogData::Request& request : dialog.requests) {
                for (const DialogData::Response& response : request.responses) {
                    for (const auto& gift : response.gifts) EXPECT_TRUE(Data().FindGift(gift.itemId)) << gift.itemId;
                }
            }
        }
    }
}

TEST_F(Documents, EveryMissionHasTwoPrizesAGangAndAnObjectiveWithinReach) {
    const PvE& campaign = PvE::Instance();
    // Starts with the heroes of a new account and grows with the prizes along the way, so the
    // order of the missions matters.
    std::set<std::string> heroesMet;
    for (const Hero* hero : UserData::Instance().AvailableHeroes()) heroesMet.insert(hero->Id());
    for (const PveData& place : campaign.Missions()) {
        SCOPED_TRACE(Format("backend/title/pve.json: mission {}", place.id));
        const MissionData* mission = campaign.GetMissionData(place);
        ASSERT_TRUE(mission);
        // A mission that calls for a hero must come after the one that gives it. Its own prize
        // does not count, as that is added only below.
        EXPECT_TRUE(mission->type != MissionType::Hero || heroesMet.contains(mission->hero)) << mission->hero;
        EXPECT_EQ(Count(mission->rewards), 2);
        for (const MissionData::Reward& prize : mission->rewards) {
            // Each of these lines is about one kind of prize and passes for the others.
            EXPECT_TRUE(!prize.IsChest() || Data().FindChest(prize.id)) << prize.id;
            EXPECT_TRUE(!prize.IsGift() || Data().FindGift(prize.id)) << prize.id;
            EXPECT_TRUE(!prize.IsHero() || (Data().FindHero(prize.id) && prize.value > 0)) << prize.id;
            if (prize.IsHero()) heroesMet.insert(prize.id);
        }

        const auto record = served.MissionRecords().find(place.id);
        // A mission without a record is parsed as empty text, so that it goes through the same
        // check as a damaged one.
        const auto foe = GameLog::Parse(record == served.MissionRecords().end() ? "" : record->second);
        EXPECT_TRUE(foe && Count(foe->Gang()) == UserData::HAND_SIZE) << "backend/missions.json";
    }
}

TEST_F(Documents, EveryEventHasAModeAGiftSkinsAndAFullWheel) {
    // Counted on the screen itself, so that adding or removing a slot in the layout shows up
    // against the prizes.
    const size_t slots = UI::Instance().Screen<MenuParty>().FindAll<UIPartySpinReward>().size();
    std::set<std::string> checked;
    for (const Trials::SeasonTrial& season : EventSeasons()) {
        // An event comes back again and again in the rotation, and its first turn is enough.
        if (!checked.insert(season.id).second) continue;
        SCOPED_TRACE("backend/rotations.json: " + season.id);
        EXPECT_GT(season.end - season.start, TimeSpan::FromDays(2));
        EXPECT_TRUE(Data().FindGift("gift_" + season.id)) << "definitions/gifts.json";
        for (const std::string& id : season.collections) EXPECT_TRUE(Data().FindCollection(id)) << id;
        for (const auto& skin : season.limitedSkins) EXPECT_TRUE(FindSkin(skin)) << skin.heroId << " " << skin.skinId;

        const TrialData* mode = Trials::Instance().FindMode(season.id);
        // The prizes are read from the mode below, so there is no going on without one.
        ASSERT_TRUE(mode) << "definitions/trials.json";
        SCOPED_TRACE("backend/title/trials.json");
        EXPECT_EQ(mode->SpinRewards().size(), slots);
        for (const SpinReward& prize : mode->SpinRewards()) {
            // Stays null when the prize is no chat or when the chat is unknown. The check below
            // tells the two apart.
            const auto* chat = prize.dialog ? DialogData::Find(prize.dialog->heroId, prize.dialog->dialogId) : nullptr;
            EXPECT_GT(prize.rate, 0);
            // The message reads from the dialog, which may be absent. It is put together only on
            // failure, and the check can fail only when there is a dialog. The lines below rest on
            // the same rule.
            EXPECT_TRUE(!prize.dialog || (chat && chat->isLimited)) << prize.dialog->heroId;
            EXPECT_TRUE(!prize.hero || Data().FindHero(prize.hero->heroId)) << prize.hero->heroId;
            EXPECT_TRUE(!prize.gift || Data().FindGift(prize.gift->giftId)) << prize.gift->giftId;
            EXPECT_TRUE(!prize.chest || Data().FindChest(prize.chest->chestId)) << prize.chest->chestId;
            EXPECT_TRUE(!prize.currency || prize.currency->GetType() != Currency::Type::NONE)
                << prize.currency->currencyId;
        }
    }
}

TEST_F(Documents, EveryDayOfTwentyYearsHasOneEventAndOnePairOfPassSkins) {
    SCOPED_TRACE("backend/rotations.json");
    constexpr int YEARS = 20;
    // From the game's own date, so that the check is the same on any day, and a decade on top to outlast it.
    for (int year = 0; year < YEARS + 10; ++year) {
        const DateTime login = game.Now().AddMonths(12 * year);
        const auto documents = served.TitleData(login);
        const auto events = FromJson<Seasons>(documents.at("trialsList"));
        const auto skins = MemberOf<std::vector<PassSkins>>(documents.at("heropass"), "skins");
        for (DateTime day = login; day < login.AddMonths(12); day = day.AddDays(1)) {
            // A count of 0 is a gap and 2 an overlap. An ASSERT keeps one gap from being reported
            // for each of its days.
            ASSERT_EQ(CountCovering(events, day), 1) << day.ToString();
            ASSERT_EQ(CountCovering(skins, day), 1) << day.ToString();
        }
        for (const PassSkins& pair : skins) {
            // Both skins of a pair must exist, the free one and the premium one.
            ASSERT_TRUE(FindSkin(pair.skin) && FindSkin(pair.premiumSkin)) << pair.start.ToString();
        }
    }
}

TEST_F(Documents, EveryHeroCanBeEarnedWithoutWaitingForAnEvent) {
    // Begins with the free agent, then adds the heroes of the new account, the road and the
    // campaign. Events are left out on purpose, as the test is about not having to wait for one.
    std::set<std::string> earned{FreeAgent::Instance().GetHero().Id()};
    for (const Hero* hero : UserData::Instance().AvailableHeroes()) earned.insert(hero->Id());
    // Steps without a hero add an empty id, which does no harm because only the ids of defined
    // heroes are looked up.
    for (const Progress::Step& step : Progress::Instance().Steps()) earned.insert(step.reward.heroId);
    for (const PveData& mission : PvE::Instance().Missions()) {
        earned.insert(PvE::Instance().GetMissionData(mission)->RewardFor(false).id);
    }

    for (const HeroData* hero : Data().heroes) {
        EXPECT_TRUE(earned.contains(hero->Id())) << "definitions/heroes.json: nothing gives " << hero->Id();
    }
}

TEST_F(Documents, EverySkinCanBeEarned) {
    // Holds pointers to the definitions. Null gets in when a prize is no skin, and matches
    // nothing, as only the heroes' own skins are looked up.
    std::set<const SkinData*> earned;
    for (const int prize : Reward28Days::Instance().AvailableItems()) {
        earned.insert(Reward28Days::Instance().GetRewardByIndex(prize).skin);
    }
    for (const Trials::SeasonTrial& season : EventSeasons()) {
        for (const Trials::LimitedSkin& limited : season.limitedSkins) {
            const SkinData* skin = FindSkin(limited);
            // Being limited to an event is not enough: the skin counts as earned only if it has a
            // price in medals.
            if (skin && skin->GetPrice(Currency::Type::MEDALS) > 0) earned.insert(skin);
        }
    }
    const HeroPass::TitleData& pass = HeroPass::Instance().Data();
    for (const HeroPassStep& step : pass.steps) {
        for (const HeroPassReward& reward : {step.Reward(), step.PremiumReward()}) {
            if (!reward.IsSkin()) continue;
            // The step only says which half of the pair it gives: a count of 0 means the ordinary
            // skin, anything else the premium one. All pairs are added, since they take turns over
            // time.
            for (const PassSkins& pair : pass.skins)
                earned.insert(FindSkin(reward.count == 0 ? pair.skin : pair.premiumSkin));
        }
    }

    for (const HeroData* hero : Data().heroes) {
        // A hero with nothing but a base skin fails, even though that skin itself needs no source.
        EXPECT_TRUE(std::ranges::any_of(hero->skins, &SkinData::IsAlt)) << "definitions/heroes.json: " << hero->Id();
        for (const SkinData* skin : hero->skins) {
            // All three are needed to be sold for chips: an alternative skin, a price, and not
            // being the one that the shop leaves out.
            const bool goesOnSale = skin->IsAlt() && skin->GetPrice(Currency::Type::CHIPS) > 0 &&
                                    skin->ItemId() != Data().shop->excludedSkin;
            // One way is enough. A base skin needs no source at all.
            EXPECT_TRUE(skin->IsBase() || goesOnSale || earned.contains(skin))
                << "definitions/heroes.json: nothing gives " << skin->ItemId();
        }
    }
}

TEST_F(Documents, EveryLimitedSceneIsOnTheWheelOfAnEvent) {
    std::set<const DialogData*> prizes;
    for (const Trials::SeasonTrial& season : EventSeasons()) {
        const TrialData* mode = Trials::Instance().FindMode(season.id);
        // Skipped without a failure here, as the test of the events already reports a missing
        // mode.
        if (!mode) continue;
        for (const SpinReward& prize : mode->SpinRewards()) {
            // Find may return null for an unknown chat, and null then lands in the set.
            if (prize.dialog) prizes.insert(DialogData::Find(prize.dialog->heroId, prize.dialog->dialogId));
        }
    }

    for (const HeroData* hero : Data().heroes) {
        for (int scene = 0; scene < Count(hero->limitedScenes); ++scene) {
            const DialogData* chat = DialogData::FindByScene(hero->Id(), scene, true);
            // The chat is tested first, because null may be among the prizes and a missing chat
            // would otherwise seem to be found.
            EXPECT_TRUE(chat && prizes.contains(chat))
                << "backend/title/trials.json: nothing gives " << hero->limitedScenes[scene].anim;
        }
    }
}

}  // namespace
