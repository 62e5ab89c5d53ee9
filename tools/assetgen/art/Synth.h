#pragma once
// Small deterministic sound synthesis: a seeded noise source, filters, envelopes, and WAVE
// files. Every sound of the program folder is made from these pieces.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

using Samples = std::vector<float>; // -1 .. 1

class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    float Next(); // uniform -1 .. 1
private:
    uint32_t state_;
};

// A second-order filter section (RBJ cookbook forms).
class Biquad {
public:
    static Biquad LowPass(double rate, double freq, double q = 0.707);
    static Biquad HighPass(double rate, double freq, double q = 0.707);
    static Biquad BandPass(double rate, double freq, double q);
    float Run(float x);

private:
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Scales the samples so that the loudest reaches peak.
void Normalise(Samples& s, float peak);
// Adds b into a starting at sample offset, growing a if needed.
void MixInto(Samples& a, const Samples& b, size_t offset, float gain = 1.0f);
// Linear resampling from one rate to another.
Samples Resample(const Samples& s, int fromRate, int toRate);
// Exact length: cut, or pad with silence.
void FitLength(Samples& s, size_t length);
// Fades both ends over n samples.
void FadeEnds(Samples& s, size_t in, size_t out);

// RIFF WAVE, PCM mono: 8-bit unsigned or 16-bit signed.
std::vector<uint8_t> WaveBytes(const Samples& s, int rate, int bits);
bool WriteWave(const std::string& path, const Samples& s, int rate, int bits);
// Reads a PCM mono or stereo WAVE image (8 or 16 bits) into samples; false if it is not one.
bool ReadWave(const std::vector<uint8_t>& bytes, Samples& out, int& rate);

} // namespace assetgen
