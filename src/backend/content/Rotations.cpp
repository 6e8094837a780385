/*
 * Serves two repeating schedules: event seasons in a cycle of a fixed number of days, and pass
 * skins by calendar month. The constructor checks the entries and writes each out once as text
 * around its dates. Each schedule then comes in two forms, a JSON tree and a string joined from
 * the prepared pieces. The two forms must give the same result, so a change to one needs the same
 * change in the other.
 */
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
    // An empty list would make the season count zero, and the schedule takes a remainder by it.
    if (entries.empty()) {
        list.Refuse("must not be empty");
    }
    return entries;
}

Json Dated(const Json& entry, DateTime start, DateTime end) {
    Json dated = {{"start", start.ToString()}, {"end", end.ToString()}};
    // The entry goes in last, so a start or end of its own replaces the computed one.
    dated.update(entry);
    return dated;
}

/// The entry with its dates first, as `Dated` makes it.
void AppendDated(std::string& out, const auto& entry, const std::string& start, const std::string& end) {
    // The text must already hold its opening bracket. A bracket at the end marks the first entry,
    // which takes no comma.
    out += out.back() == '[' ? R"({"start":)" : R"(,{"start":)";
    if (entry.start.empty()) {
        AppendQuoted(out, start);
    } else {
        // This is already JSON, quotes included, so it must not be quoted again.
        out += entry.start;
    }
    out += R"(,"end":)";
    if (entry.end.empty()) {
        AppendQuoted(out, end);
    } else {
        out += entry.end;
    }
    out += entry.rest;
    out += '}';
}

/// Months are counted from the January of the year 0.
DateTime StartOfMonth(int month) {
    // Month 24299 is December 2024, as 24299 / 12 is 2024 with 11 left over.
    return {month / MONTHS, month % MONTHS + 1, 1};
}

int FirstMonthServed(DateTime now) {
    return (now.Year() - 1) * MONTHS;
}

// This month is itself not served. For a time in 2025 the months run from January 2024 up to, but
// without, January 2027.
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
    writtenSeasons = WriteEntries(eventSeasons);
    writtenSkins = WriteEntries(passSkinsByMonth);
}

// An entry with the members id and start ends up with the start's JSON in its own field and the
// id, after a comma, in the rest.
std::vector<Rotations::Written> Rotations::WriteEntries(const Json& entries) {
    std::vector<Written> written;
    for (const Json& entry : entries) {
        Written& each = written.emplace_back();
        for (const auto& [key, value] : entry.items()) {
            if (key == "start") {
                each.start = value.dump();
            } else if (key == "end") {
                each.end = value.dump();
            } else {
                each.rest += ',';
                AppendQuoted(each.rest, key);
                each.rest += ':';
                each.rest += value.dump();
            }
        }
    }
    return written;
}

Json Rotations::EventSeasons(DateTime now) const {
    const auto count = static_cast<std::int64_t>(eventSeasons.size());
    const std::int64_t last = eventCycle.PeriodAt(StartOfMonth(EndMonthServed(now)));
    Json list = Json::array();
    for (std::int64_t period = eventCycle.PeriodAt(StartOfMonth(FirstMonthServed(now))); period <= last; ++period) {
        // Periods before the origin are negative, and so is their remainder. Adding the count
        // mends that: with three seasons, period -1 gives 2, the last one.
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

std::string Rotations::EventSeasonsText(DateTime now) const {
    const auto count = static_cast<std::int64_t>(writtenSeasons.size());
    // The season running at the end of the window is included whole, so the list may reach past
    // the new year.
    const std::int64_t last = eventCycle.PeriodAt(StartOfMonth(EndMonthServed(now)));
    std::string text = "[";
    std::int64_t period = eventCycle.PeriodAt(StartOfMonth(FirstMonthServed(now)));
    for (std::string start = eventCycle.StartOf(period).ToString(); period <= last; ++period) {
        std::string end = eventCycle.StartOf(period + 1).ToString();
        AppendDated(text, writtenSeasons[(period % count + count) % count], start, end);
        // One season's end is the next one's start, so each time is formatted only once.
        start = std::move(end);
    }
    return text + ']';
}

std::string Rotations::PassSkinsText(DateTime now) const {
    std::string text = "[";
    int month = FirstMonthServed(now);
    for (std::string start = StartOfMonth(month).ToString(); month < EndMonthServed(now); ++month) {
        std::string end = StartOfMonth(month + 1).ToString();
        AppendDated(text, writtenSkins[month % MONTHS], start, end);
        start = std::move(end);
    }
    return text + ']';
}

}  // namespace backend
