#pragma once

#include <nlohmann/json.hpp>

#include "backend/base/Cycle.h"
#include "backend/base/Json.h"

namespace backend {

/// Schedules that repeat for ever, served as dated entries from the start of last year to the end of the next.
class Rotations {
public:
    Rotations() = default;
    explicit Rotations(const Value& document);

    Json EventSeasons(DateTime now) const;
    Json PassSkins(DateTime now) const;
    /// The same, in the bytes that their `dump()` writes, without building the trees.
    std::string EventSeasonsText(DateTime now) const;
    std::string PassSkinsText(DateTime now) const;

private:
    /// An entry as the text around its dates: the dates that it gives itself, which stand in for those of its place,
    /// and its other members, each after a comma. A date that it does not give is empty.
    struct Written {
        std::string start;
        std::string end;
        std::string rest;
    };

    static std::vector<Written> WriteEntries(const Json& entries);

    Cycle eventCycle;
    Json eventSeasons;
    Json passSkinsByMonth;
    std::vector<Written> writtenSeasons;
    std::vector<Written> writtenSkins;
};

}  // namespace backend
