#include "backend/content/Rotations.h"

namespace backend {
namespace {

constexpr int MONTHS = 12;
constexpr int MAX_SEASON_DAYS = 366;

Json ReadEntries(const Value& list) {
    Json entries;
    for (const Value& entry : list.Items()) {
        entries.push_back(entry.Object());
    }
    if (entries.empty()) {
        list.Refuse("must not be empty");
    }
    return entries;
}

Json Dated(const Json& entry, DateTime start, DateTime end) {
    Json dated = {{"start", start.ToString()}, {"end", end.ToString()}};
    dated.update(entry);
    return dated;
}

/// Months are counted from the January of the year 0.
DateTime StartOfMonth(int month) {
    return {month / MONTHS, month % MONTHS + 1, 1};
}

int FirstMonthServed(DateTime now) {
    return (now.Year() - 1) * MONTHS;
}

int EndMonthServed(DateTime now) {
    return (now.Year() + 2) * MONTHS;
}

}  // namespace

Rotations::Rotations(const Value& document)
    : eventSeasons(ReadEntries(document["events"]["seasons"])), passSkinsByMonth(ReadEntries(document["passSkins"])) {
    const Value start = document["events"]["start"];
    const std::optional<DateTime> origin = DateTime::Parse(start.Text());
    if (!origin) {
        start.Refuse("must be an ISO 8601 time");
    }
    if (passSkinsByMonth.size() != MONTHS) {
        document["passSkins"].Refuse("must have one entry for each month");
    }
    eventCycle = {*origin, TimeSpan::FromDays(document["events"]["days"].Int(1, MAX_SEASON_DAYS))};
}

Json Rotations::EventSeasons(DateTime now) const {
    const auto count = static_cast<std::int64_t>(eventSeasons.size());
    const std::int64_t last = eventCycle.PeriodAt(StartOfMonth(EndMonthServed(now)));
    Json list = Json::array();
    for (std::int64_t period = eventCycle.PeriodAt(StartOfMonth(FirstMonthServed(now))); period <= last; ++period) {
        const Json& season = eventSeasons[(period % count + count) % count];
        list.push_back(Dated(season, eventCycle.StartOf(period), eventCycle.StartOf(period + 1)));
    }
    return list;
}

Json Rotations::PassSkins(DateTime now) const {
    Json list = Json::array();
    for (int month = FirstMonthServed(now); month < EndMonthServed(now); ++month) {
        list.push_back(Dated(passSkinsByMonth[month % MONTHS], StartOfMonth(month), StartOfMonth(month + 1)));
    }
    return list;
}

}  // namespace backend
