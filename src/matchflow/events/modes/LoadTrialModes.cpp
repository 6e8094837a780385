/*
 * Builds the list of event modes from the "trials" definition. ReadDefinition fills a TrialsFile,
 * whose Fields makes one mode object per key and lets it read its own entry. The caller receives
 * the finished list and owns the modes.
 */
#include "matchflow/events/modes/LoadTrialModes.h"

#include "core/definitions/loading/DefinitionFile.h"
#include "matchflow/events/modes/pieces/TrialBlackHole.h"
#include "matchflow/events/modes/pieces/TrialChineseNewYear.h"
#include "matchflow/events/modes/pieces/TrialChristmas.h"
#include "matchflow/events/modes/pieces/TrialEggHunt.h"
#include "matchflow/events/modes/pieces/TrialHalloween.h"
#include "matchflow/events/modes/pieces/TrialRawPower.h"
#include "matchflow/events/modes/pieces/TrialSpring.h"
#include "matchflow/events/modes/pieces/TrialTanabattle.h"
#include "matchflow/events/modes/tasks/TrialMagic.h"
#include "matchflow/events/modes/tasks/TrialOfficeMayhem.h"
#include "matchflow/events/modes/tasks/TrialSandCastle.h"
#include "matchflow/events/modes/tasks/TrialTrickery.h"

namespace {

/// The file has one member for each class of mode.
struct TrialsFile {
    template <class Mode>
    void Read(Record& r, std::string_view key) {
        // The mode joins the list before it is read, and the record fills it through the reference
        // that emplace_back returns. It lives on the heap, so a growing list never moves it.
        r.Required(key, *modes.emplace_back(std::make_unique<Mode>()));
    }

    void Fields(Record& r) {
        Read<TrialBlackHole>(r, "BlackHole");
        Read<TrialChineseNewYear>(r, "ChineseNewYear");
        Read<TrialChristmas>(r, "Christmas");
        Read<TrialEggHunt>(r, "EggHunt");
        Read<TrialHalloween>(r, "Halloween");
        Read<TrialMagic>(r, "Magic");
        Read<TrialLeafFall>(r, "LeafFall");
        Read<TrialTanabattle>(r, "Tanabattle");
        Read<TrialWaterTiger>(r, "WaterTiger");
        Read<TrialSandCastle>(r, "SandCastle");
        Read<TrialSpring>(r, "Spring");
        Read<TrialRawPower>(r, "RawPower");
        Read<TrialOfficeMayhem>(r, "OfficeMayhem");
        Read<TrialTrickery>(r, "Trickery");
    }

    Trials::Modes modes;
};

}  // namespace

Trials::Modes LoadTrialModes() {
    // The list is a member of a temporary, so it is moved out. A copy could not compile, because
    // the list holds unique pointers.
    return ReadDefinition<TrialsFile>("trials").modes;
}
