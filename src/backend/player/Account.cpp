/*
 * Answers calls about the account itself and sets up a new one. Names, tags and login times sit in
 * the players table, while records and currencies go through a Holder made without a character.
 * MigrateUserData is the call that fills a fresh account: it makes the starting heroes first, then
 * adds the currencies and the default records.
 */
#include "backend/player/Account.h"

#include "backend/content/Content.h"
#include "backend/player/Heroes.h"
#include "backend/player/Holder.h"

namespace backend {
namespace {

constexpr int COMMON_VERSION = 3;
constexpr int DUEL_MODE = 2;
constexpr int HAND_COUNT = 3;

void AddStarter(Call& call, const std::string& heroId) {
    // Must come first, because the records and balances below are stored under the id that the new
    // character receives.
    Holder hero = NewCharacter(call, heroId);
    // Records are kept as text, so JSON is dumped before it is stored. The keys data, level and
    // scenes are the same three that an upgrade rewrites later.
    hero.Store("data",
               Json{{"skin", "base"}, {"hasDossierWarning", false}, {"dateCreated", call.now.ToString()}}.dump());
    hero.Store("level", R"({"level":1,"rankOffset":0})");
    hero.Store("scenes", R"({"scenes":[],"limitedScenes":[]})");
    for (const auto& [code, amount] : call.content.newAccount.heroCurrencies) {
        hero.Credit(code, amount);
    }
}

Json FirstCommonRecord(const NewAccount& account, DateTime now) {
    // The default DateTime marks moments that have not been set.
    const std::string never = DateTime().ToString();
    return {{"version", COMMON_VERSION},
            {"name", nullptr},
            {"streak", 0},
            {"lastStreakChange", 0},
            {"streakResetCount", 0},
            {"elevatedAccuracyCount", 0},
            {"nextChest", 0},
            {"handIdx", 0},
            {"hands", std::vector(HAND_COUNT, account.heroes)},
            {"elevatedCounter", nullptr},
            {"gameMode", DUEL_MODE},
            {"nextPurgeTime", now.Date().AddDays(1).ToString()},
            {"folderBoostEndTime", now.AddDays(account.folderBoostDays).ToString()},
            {"dailyLimitEndTime", never},
            {"exitTime", now.ToString()},
            {"isPreregRewardCollected", false},
            {"failureRewardCollected", true},
            {"popups",
             {{"partyTriggerPopupShown", false},
              {"partyDataTriggerPopupShown", false},
              {"heroPassTriggerPopupShown", false},
              {"skinsTriggerPopupShown", false}}},
            {"chipsDicount", {{"tries", 0}, {"triesSuccess", 0}, {"endTime", never}, {"checkTime", never}}}};
}

}  // namespace

Json GetTime(Call& call, const Value&) {
    return {{"Time", call.now.ToString()}};
}

std::string GetTitleData(const Content& content, DateTime now) {
    // The inner text is JSON already, so it is joined in as it stands; quoting or dumping it again
    // would turn the object into a string.
    return R"({"Data":)" + content.TitleDataText(now) + "}";
}

Json GetAccountInfo(Call& call, const Value&) {
    Rows row = call.db.Query("SELECT first_login, last_login, display_name FROM players WHERE id = ?", call.player);
    // The result is not tested, so the calling player must have a row in players.
    row.Next();
    const Json titleInfo = {{"FirstLogin", DateTime(row.Int64(0)).ToString()},
                            {"LastLogin", DateTime(row.Int64(1)).ToString()},
                            {"DisplayName", row.Text(2)}};
    return {{"AccountInfo", {{"PlayFabId", PublicId(call.player)}, {"TitleInfo", titleInfo}}}};
}

Json UpdateUserTitleDisplayName(Call& call, const Value& params) {
    const std::string name = params["DisplayName"].Text();
    call.db.Run("UPDATE players SET display_name = ? WHERE id = ?", name, call.player);
    return {{"DisplayName", name}};
}

Json GetUserData(Call& call, const Value&) {
    return {{"Data", Holder(call).Records()}};
}

Json UpdateUserData(Call& call, const Value& params) {
    Holder(call).StoreAll(params["Data"]);
    return Json::object();
}

Json MigrateUserData(Call& call, const Value&) {
    // Having a character is what marks an account as set up. The early return keeps a repeated
    // call from crediting the currencies again, which requires that the content names at least one
    // starting hero.
    if (call.db.Number("SELECT 1 FROM characters WHERE player = ?", call.player)) {
        return nullptr;
    }
    const NewAccount& account = call.content.newAccount;
    for (const std::string& heroId : account.heroes) {
        AddStarter(call, heroId);
    }
    Holder player(call);
    for (const auto& [code, amount] : account.currencies) {
        player.Credit(code, amount);
    }
    // A client may have stored these records through UpdateUserData before this call, and its
    // version then stays. The common record is built here and needs dumping, while the other two
    // are passed on as the content holds them.
    player.StoreIfAbsent("common", FirstCommonRecord(account, call.now).dump());
    player.StoreIfAbsent("statistics", account.statistics);
    player.StoreIfAbsent("settings", account.settings);
    return nullptr;
}

// Nobody can sign up before the game is out: it has no store page, and the id asked about is the account's secret.
Json IsPrereg(Call&, const Value&) {
    return false;
}

Json SetTag(Call& call, const Value& params) {
    call.db.Run("UPDATE players SET tag = ? WHERE id = ?", params["tag"].Text(), call.player);
    return nullptr;
}

}  // namespace backend
