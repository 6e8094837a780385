#pragma once

#include <string>
#include <vector>

#include "bake/Files.h"
#include "bake/sound/Waveform.h"

namespace bake {

/// Drives abc2midi, FluidSynth and SoX in a scratch folder of its own. A tool's failure is thrown with its words.
class Studio {
public:
    Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    /// Plays one tune in ABC notation, and lets it ring out.
    Waveform Perform(const std::string& tune) const;
    /// Runs one chain of SoX effects.
    Waveform Synthesise(const std::string& effects) const;
    /// As Ogg Vorbis.
    std::string Encode(const Waveform& sound) const;
    Waveform Decode(const std::string& ogg) const;

private:
    /// Runs a program, with no shell between, and returns what it printed.
    std::string Run(std::vector<std::string> command) const;

    fs::path folder;
};

}  // namespace bake
