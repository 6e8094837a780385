/*
 * Holds the steps that rankings share: storing a look, reading a ranked row, finding the caller in
 * the list and writing a row out as JSON.
 */
#include "backend/contest/Standings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace backend {

void SaveLook(Call& call, const Value& params, const char* nameKey) {
    // The whole row is replaced, so a field left out of the request does not keep its former
    // value.
    call.db.Run("INSERT OR REPLACE INTO looks VALUES (?, ?, ?, ?, ?, ?)", call.player, params[nameKey].OptionalText(),
                params["avatar"].OptionalText(), params["frame"].OptionalText(), params["flag"].OptionalText(),
                params["isPremium"].Flag());
}

Standing ReadStanding(const Rows& row) {
    return {PublicId(row.Int64(0)), row.Int(1), {row.Text(2), row.Text(3), row.Text(4), row.Text(5), row.Int(6) != 0}};
}

// Compares public ids, the form ReadStanding stores. The index is the place, so the list must
// already be in its final order.
int OwnPlace(const Call& call, const std::vector<Standing>& ranking) {
    const auto own = std::ranges::find(ranking, PublicId(call.player), &Standing::id);
    return own == ranking.end() ? -1 : static_cast<int>(own - ranking.begin());
}

Json Publish(const Standing& standing, const char* scoreKey) {
    Json row;
    row["id"] = standing.id;
    row["name"] = standing.look.name;
    row[scoreKey] = standing.score;
    row["avatar"] = standing.look.avatar;
    row["frame"] = standing.look.frame;
    row["flag"] = standing.look.flag;
    row["isPremium"] = standing.look.isPremium;
    return row;
}

}  // namespace backend
