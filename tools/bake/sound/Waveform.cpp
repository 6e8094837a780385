/*
 * Holds interleaved samples and edits them in place. Sizes and indices count the samples of both
 * channels, so one second takes 88200 of them.
 */
#include "bake/sound/Waveform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace bake {
namespace {

constexpr float INAUDIBLE_SHARE_OF_PEAK = 0.004f;
constexpr size_t FADE_SAMPLES = 256;

}  // namespace

// Bytes that do not fill a last float are dropped: 10 bytes give 2 samples.
Waveform::Waveform(std::string_view bytes) : samples(bytes.size() / sizeof(float)) {
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
}

// The view points into `samples`, so it ends with the waveform or with the next change of its
// length.
std::string_view Waveform::Bytes() const {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

double Waveform::Seconds() const {
    return static_cast<double>(samples.size()) / (RATE * CHANNELS);
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Waveform::Loudness() const {
    double energy = 0;
    for (const float sample : samples) energy += static_cast<double>(sample * sample);
    return samples.empty() ? 0 : static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

void Waveform::Mix(const Waveform& other) {
    samples.resize(std::max(samples.size(), other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[i] += other.samples[i];
}

void Waveform::Amplify(float gain) {
    for (float& sample : samples) sample *= gain;
}

void Waveform::FoldIntoLoop(double seconds) {
    // Rounding to whole frames before multiplying keeps the length even, so `i % length` below
    // never moves a left sample to the right. A tail longer than the loop wraps round again.
    const size_t length = static_cast<size_t>(std::lround(seconds * RATE)) * CHANNELS;
    if (length == 0 || length > samples.size()) throw std::runtime_error("the sound does not fill its loop");
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Waveform::TrimTail() {
    const float inaudible = Peak() * INAUDIBLE_SHARE_OF_PEAK;
    while (!samples.empty() && std::abs(samples.back()) <= inaudible) samples.pop_back();
    // Rounds up to a whole frame, 5 samples to 6, as the trimming may stop between the two
    // channels.
    samples.resize((samples.size() + CHANNELS - 1) / CHANNELS * CHANNELS);
    for (size_t i = 0; i < std::min(FADE_SAMPLES, samples.size()); ++i) {
        // Counts from the back: the last sample becomes 0, the one before it keeps 1/256.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / FADE_SAMPLES;
    }
}

}  // namespace bake
