#pragma once

#include <string_view>
#include <vector>

namespace bake {

/// Stereo sound in memory, full scale being 1.
class Waveform {
public:
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;

    Waveform() = default;
    /// From interleaved 32-bit floats.
    explicit Waveform(std::string_view bytes);

    std::string_view Bytes() const;
    double Seconds() const;
    float Peak() const;
    /// The root mean square.
    float Loudness() const;

    void Mix(const Waveform& other);
    void Amplify(float gain);
    /// Cuts to an exact length and lays what rang on past it over the start, so that the end runs into the start.
    void FoldIntoLoop(double seconds);
    /// Drops the inaudible end, fading into it.
    void TrimTail();

private:
    std::vector<float> samples;
};

}  // namespace bake
