#include "matchflow/events/modes/LoadTrialModes.h"

#include "core/definitions/DefinitionFile.h"
#include "matchflow/events/modes/TrialBlackHole.h"
#include "matchflow/events/modes/TrialChineseNewYear.h"
#include "matchflow/events/modes/TrialChristmas.h"
#include "matchflow/events/modes/TrialEggHunt.h"
#include "matchflow/events/modes/TrialHalloween.h"
#include "matchflow/events/modes/TrialMagic.h"
#include "matchflow/events/modes/TrialOfficeMayhem.h"
#include "matchflow/events/modes/TrialRawPower.h"
#include "matchflow/events/modes/TrialSandCastle.h"
#include "matchflow/events/modes/TrialSpring.h"
#include "matchflow/events/modes/TrialTanabattle.h"
#include "matchflow/events/modes/TrialTrickery.h"

namespace {

/// The file has one member for each class of mode.
struct TrialsFile {
    template <class Mode>
    void Read(Record& r, std::string_view key) {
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
    return ReadDefinition<TrialsFile>("trials").modes;
}
