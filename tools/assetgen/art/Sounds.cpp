#include "art/Sounds.h"
#include "art/Synth.h"
#include "ovoGraphics/GraphicTable.h"
#include <cmath>
#include <cstdio>
#include <functional>

namespace assetgen {

namespace {

constexpr int kUiRate = 11025;
constexpr int kRate = 22050;

double Sec(size_t i, int rate) {
    return double(i) / rate;
}

// A tone whose frequency glides from f0 to f1, with an exponential decay.
Samples Tone(int rate, double seconds, double f0, double f1, double decay, bool square = false) {
    Samples s(size_t(seconds * rate));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Sec(i, rate), f = f0 + (f1 - f0) * t / seconds;
        phase += 2 * M_PI * f / rate;
        double v = square ? (std::sin(phase) >= 0 ? 0.6 : -0.6) : std::sin(phase);
        s[i] = float(v * std::exp(-t * decay));
    }
    return s;
}

// Filtered noise with an attack and an exponential decay.
Samples Burst(int rate, double seconds, uint32_t seed, Biquad filter, double attack, double decay) {
    Noise n(seed);
    Samples s(size_t(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Sec(i, rate);
        double env = (t < attack ? t / attack : 1.0) * std::exp(-(t > attack ? t - attack : 0) * decay);
        s[i] = float(filter.Run(n.Next()) * env);
    }
    return s;
}

// A body hit: a low thump with a crunch of pads on top.
Samples Hit(uint32_t seed, double thumpHz, double crunchHz, double length) {
    Samples s = Tone(kRate, length, thumpHz * 1.6, thumpHz, 18);
    Samples crunch = Burst(kRate, length, seed, Biquad::BandPass(kRate, crunchHz, 0.9), 0.002, 30);
    MixInto(s, crunch, 0, 0.9f);
    Samples rumble = Burst(kRate, length, seed + 7, Biquad::LowPass(kRate, 300), 0.004, 12);
    MixInto(s, rumble, 0, 1.2f);
    Normalise(s, 0.9f);
    return s;
}

// A referee's pea whistle: a bright tone trilled by the pea, with breath noise.
Samples Whistle(double seconds, uint32_t seed) {
    Samples s(size_t(seconds * kRate));
    Noise n(seed);
    Biquad breath = Biquad::BandPass(kRate, 3000, 2.0);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = Sec(i, kRate);
        double trill = std::sin(2 * M_PI * 28 * t);
        double f = 2850 + 140 * trill;
        phase += 2 * M_PI * f / kRate;
        double env = std::min(1.0, t / 0.02) * std::min(1.0, (seconds - t) / 0.05);
        double v = std::sin(phase) * (0.75 + 0.25 * trill) + 0.35 * std::sin(2 * phase) * 0.3;
        s[i] = float((v * 0.8 + breath.Run(n.Next()) * 0.6) * env);
    }
    return s;
}

// The crowd: many voices (band-passed noise with slow swells) over a bed of murmur. The
// ends are cross-faded so that the loop has no seam.
Samples Crowd(double seconds, uint32_t seed, double excitement) {
    size_t n = size_t(seconds * kRate);
    Samples s(n, 0.0f);
    Noise bed(seed);
    Biquad low = Biquad::LowPass(kRate, 900), high = Biquad::HighPass(kRate, 150);
    for (size_t i = 0; i < n; ++i) s[i] = high.Run(low.Run(bed.Next())) * 0.5f;
    Noise pick(seed * 31 + 5);
    int voices = int(40 * excitement);
    for (int v = 0; v < voices; ++v) {
        double start = (pick.Next() * 0.5 + 0.5) * seconds * 0.95;
        double len = 0.25 + (pick.Next() * 0.5 + 0.5) * 0.9;
        double formant = 500 + (pick.Next() * 0.5 + 0.5) * 1400;
        Samples voice =
            Burst(kRate, len, seed + 100 + v, Biquad::BandPass(kRate, formant, 4.0), len * 0.3, 3.0);
        MixInto(s, voice, size_t(start * kRate), 1.5f);
    }
    s.resize(n);
    // Seamless loop: fold the last half second into the first.
    size_t fold = kRate / 2;
    Samples tail(s.end() - fold, s.end());
    s.resize(n - fold);
    for (size_t i = 0; i < fold; ++i) {
        float t = float(i) / fold;
        s[i] = s[i] * t + tail[i] * (1 - t);
    }
    Normalise(s, 0.7f);
    return s;
}

// Spoken words from espeak-ng, resampled to the sounds' rate; empty when it is not there.
Samples Speak(const std::string& words, int pitch, int speed, const std::string& voice) {
    std::string cmd = "espeak-ng -v " + voice + " -p " + std::to_string(pitch) + " -s " +
                      std::to_string(speed) + " -a 180 --stdout \"" + words + "\" 2>/dev/null";
    std::FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {};
    std::vector<uint8_t> bytes;
    uint8_t buf[4096];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, p)) > 0) bytes.insert(bytes.end(), buf, buf + got);
    pclose(p);
    Samples s;
    int rate = 0;
    if (!ReadWave(bytes, s, rate) || rate <= 0) return {};
    s = Resample(s, rate, kRate);
    // Trim the silence espeak leaves around the words.
    size_t a = 0, b = s.size();
    while (a < b && std::fabs(s[a]) < 0.01f) ++a;
    while (b > a && std::fabs(s[b - 1]) < 0.01f) --b;
    Samples words_(s.begin() + a, s.begin() + b);
    FadeEnds(words_, 40, 200);
    return words_;
}

// A shout: the words with a touch of grit, over a short crowd bed when asked.
Samples Call(const std::string& words, int pitch, int speed, uint32_t seed, float crowd) {
    Samples s = Speak(words, pitch, speed, "en-us+m3");
    if (s.empty()) s = Tone(kRate, 0.35, 180, 140, 4, true); // no speech engine: a horn-like call
    for (float& v : s) v = std::tanh(v * 2.2f) * 0.8f;
    if (crowd > 0) {
        Samples bed = Crowd(double(s.size()) / kRate + 1.8, seed, 1.6);
        FadeEnds(bed, kRate / 10, kRate / 2);
        MixInto(s, bed, 0, crowd);
    }
    Normalise(s, 0.92f);
    return s;
}

Samples Grunt(uint32_t seed) {
    // A glottal buzz through two vowel formants, falling in pitch.
    size_t n = size_t(0.32 * kRate);
    Samples src(n);
    double phase = 0;
    Noise noise(seed);
    for (size_t i = 0; i < n; ++i) {
        double t = Sec(i, kRate);
        phase += (115 - 35 * t / 0.32) / kRate;
        double pulse = phase - std::floor(phase) < 0.15 ? 1.0 : -0.15;
        src[i] = float(pulse + noise.Next() * 0.2);
    }
    Biquad f1 = Biquad::BandPass(kRate, 600, 5), f2 = Biquad::BandPass(kRate, 1100, 6);
    Samples s(n);
    for (size_t i = 0; i < n; ++i) {
        double t = Sec(i, kRate);
        double env = std::min(1.0, t / 0.03) * std::exp(-t * 6);
        s[i] = float((f1.Run(src[i]) + 0.6 * f2.Run(src[i])) * env);
    }
    Normalise(s, 0.85f);
    return s;
}

Samples Kick() {
    Samples s = Tone(kRate, 0.3, 160, 70, 22);
    MixInto(s, Burst(kRate, 0.08, 77, Biquad::BandPass(kRate, 1800, 1.2), 0.001, 60), 0, 0.7f);
    Normalise(s, 0.9f);
    return s;
}

Samples PassCatch() {
    // The whoosh of the throw, then the slap of the ball into hands.
    Samples s = Burst(kRate, 0.35, 91, Biquad::BandPass(kRate, 900, 0.8), 0.2, 10);
    Samples slap = Burst(kRate, 0.12, 93, Biquad::BandPass(kRate, 1400, 1.5), 0.001, 45);
    MixInto(slap, Tone(kRate, 0.12, 240, 180, 35), 0, 0.8f);
    MixInto(s, slap, size_t(0.3 * kRate), 1.4f);
    Normalise(s, 0.85f);
    return s;
}

// Writes interface sound id at exactly the sample count the picture-and-sound library holds.
bool Interface(const std::string& folder, int id, const Samples& made) {
    const size_t length = static_cast<size_t>(ovo::FindSound(id)->SampleBytes);
    Samples s = made;
    FitLength(s, length);
    FadeEnds(s, 8, std::min<size_t>(length / 4, 200));
    return WriteWave(folder + "/" + std::to_string(id) + ".wav", s, kUiRate, 8);
}

} // namespace

bool WriteInterfaceSounds(const std::string& folder) {
    bool ok = true;
    // 10: a button click, a crisp tick and a short bright blip.
    Samples click = Tone(kUiRate, 0.31, 1500, 1250, 18);
    MixInto(click, Burst(kUiRate, 0.02, 11, Biquad::HighPass(kUiRate, 2000), 0.0005, 200), 0, 0.8f);
    Normalise(click, 0.8f);
    ok &= Interface(folder, 10, click);
    // 11: the sliding banner, a rising whoosh.
    Samples slide(static_cast<size_t>(ovo::FindSound(11)->SampleBytes));
    {
        Noise n(12);
        Biquad sweep = Biquad::BandPass(kUiRate, 1200, 1.2);
        for (size_t i = 0; i < slide.size(); ++i) {
            double t = double(i) / slide.size();
            slide[i] = float(sweep.Run(n.Next()) * std::sin(M_PI * t));
        }
        MixInto(slide, Tone(kUiRate, 0.3, 300, 900, 3), 0, 0.25f);
        Normalise(slide, 0.7f);
    }
    ok &= Interface(folder, 11, slide);
    // 12: pointer over a button, the smallest tick.
    Samples tick = Tone(kUiRate, 0.034, 2400, 2200, 90);
    Normalise(tick, 0.6f);
    ok &= Interface(folder, 12, tick);
    // 13: refusal, a low two-note buzz.
    Samples buzz = Tone(kUiRate, 0.11, 170, 165, 4, true);
    MixInto(buzz, Tone(kUiRate, 0.12, 130, 125, 4, true), size_t(0.13 * kUiRate));
    Normalise(buzz, 0.45f);
    ok &= Interface(folder, 13, buzz);
    return ok;
}

bool WriteMatchSounds(const std::string& folder) {
    struct Made {
        const char* name;
        std::function<Samples()> make;
    };
    const Made sounds[] = {
        {"Crowd.WAV", [] { return Crowd(6.0, 2024, 1.0); }},
        {"Ref1.wav",
         [] {
             Samples s = Whistle(0.7, 5);
             Normalise(s, 0.8f);
             return s;
         }},
        {"Ref2.wav",
         [] {
             Samples s = Whistle(0.28, 6);
             MixInto(s, Whistle(0.5, 7), size_t(0.38 * kRate));
             Normalise(s, 0.8f);
             return s;
         }},
        {"Hut.wav", [] { return Call("Hut! Hut!", 35, 190, 1, 0); }},
        {"Ready.wav", [] { return Call("Ready!", 40, 170, 2, 0); }},
        {"ReadySet.wav", [] { return Call("Ready. Set!", 40, 180, 3, 0); }},
        {"Ball.wav", [] { return Kick(); }},
        {"Ball2.wav", [] { return PassCatch(); }},
        {"FG.wav", [] { return Call("It's good!", 45, 165, 4, 0.6f); }},
        {"TD.wav", [] { return Call("Touchdown!", 50, 150, 5, 0.7f); }},
        {"First.wav", [] { return Call("First down!", 38, 160, 6, 0.25f); }},
        {"Tackle1.wav", [] { return Hit(21, 70, 900, 0.4); }},
        {"Tackle2.wav", [] { return Hit(22, 60, 700, 0.5); }},
        {"Grunt.wav", [] { return Grunt(31); }},
        {"Block1.wav", [] { return Hit(41, 95, 1500, 0.22); }},
        {"Block2.wav", [] { return Hit(42, 85, 1200, 0.25); }},
        {"Block3.wav", [] { return Hit(43, 110, 1900, 0.2); }},
        {"tab.wav",
         [] {
             Samples s = Tone(kRate, 0.06, 1800, 1600, 60);
             MixInto(s, Burst(kRate, 0.02, 51, Biquad::HighPass(kRate, 2500), 0.0005, 200), 0, 0.6f);
             Normalise(s, 0.6f);
             return s;
         }},
    };
    bool ok = true;
    for (const Made& m : sounds) ok &= WriteWave(folder + "/" + m.name, m.make(), kRate, 16);
    return ok;
}

} // namespace assetgen
