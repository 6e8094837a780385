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

private:
    Cycle eventCycle;
    Json eventSeasons;
    Json passSkinsByMonth;
};

}  // namespace backend
