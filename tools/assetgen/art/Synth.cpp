/*
 * Builds mono sample buffers of floats and stores them as WAVE data. A xorshift noise source and
 * biquad filters make the raw signal, and Normalise, MixInto, FadeEnds, FitLength and Resample
 * shape it. WaveBytes and WriteWave turn a buffer into a 44-byte-header PCM file, and ReadWave
 * parses one back from memory. Filters and noise carry state from call to call, so each stream
 * needs its own instance run in sample order, and a fixed seed gives the same samples on every
 * run.
 */
#include "art/Synth.h"
#include "art/BmpWriter.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace assetgen {

// One xorshift step. The constructor turns seed 0 into 1 because a zero state would stay zero
// forever.
float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The low 24 bits (0..0xFFFFFF) divided by 0x800000 give 0 to just under 2, so the result runs
    // from -1 to just below 1, and 0x800000 maps to exactly 0.
    return float(state_ & 0xFFFFFF) / float(0x800000) - 1.0f;
}

// Every coefficient is divided by a0, so Run can treat the output's own weight as 1.
Biquad Biquad::LowPass(double rate, double freq, double q) {
    Biquad f;
    double w = 2 * M_PI * freq / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    f.b0 = (1 - c) / 2 / a0;
    f.b1 = (1 - c) / a0;
    f.b2 = (1 - c) / 2 / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

Biquad Biquad::HighPass(double rate, double freq, double q) {
    Biquad f;
    double w = 2 * M_PI * freq / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    f.b0 = (1 + c) / 2 / a0;
    f.b1 = -(1 + c) / a0;
    f.b2 = (1 + c) / 2 / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

// This band-pass form has a peak gain of 1 at freq, with b1 zero and b2 the negated b0.
Biquad Biquad::BandPass(double rate, double freq, double q) {
    Biquad f;
    double w = 2 * M_PI * freq / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    f.b0 = alpha / a0;
    f.b1 = 0;
    f.b2 = -alpha / a0;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - alpha) / a0;
    return f;
}

// The output depends on the last two inputs and outputs, which shift after each call, so one
// Biquad must see a single stream's samples in order.
float Biquad::Run(float x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return float(y);
}

void Normalise(Samples& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    // Empty or silent buffers are left unchanged, which avoids dividing by zero. Otherwise, with a
    // loudest sample of 0.3 and a peak of 0.9, every sample is scaled by 3.
    if (m <= 0) return;
    for (float& v : s) v *= peak / m;
}

void MixInto(Samples& a, const Samples& b, size_t offset, float gain) {
    // a grows with silence when b would run past its end: with 100 samples in a and 50 in b at
    // offset 80, a becomes 130 samples long.
    if (a.size() < offset + b.size()) a.resize(offset + b.size(), 0.0f);
    for (size_t i = 0; i < b.size(); ++i) a[offset + i] += b[i] * gain;
}

Samples Resample(const Samples& s, int fromRate, int toRate) {
    if (fromRate == toRate || s.empty()) return s;
    // The output length keeps the duration: 1000 samples at 11025 become 2000 at 22050, and out[1]
    // then sits at source position 0.5, halfway between s[0] and s[1].
    size_t n = size_t(double(s.size()) * toRate / fromRate);
    Samples out(n);
    for (size_t i = 0; i < n; ++i) {
        double pos = double(i) * fromRate / toRate;
        size_t k = size_t(pos);
        double t = pos - double(k);
        // Indices past the end clamp to the last sample, so the final outputs repeat it rather
        // than reading beyond the buffer.
        float a = s[std::min(k, s.size() - 1)], b = s[std::min(k + 1, s.size() - 1)];
        out[i] = float(a + (b - a) * t);
    }
    return out;
}

void FitLength(Samples& s, size_t length) {
    s.resize(length, 0.0f);
}

void FadeEnds(Samples& s, size_t in, size_t out) {
    // These are linear ramps: the first and last samples become zero, and with in = 40, sample 20
    // is halved. A ramp longer than the buffer stops at its size.
    for (size_t i = 0; i < in && i < s.size(); ++i) s[i] *= float(i) / float(in);
    for (size_t i = 0; i < out && i < s.size(); ++i) s[s.size() - 1 - i] *= float(i) / float(out);
}

static void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
static void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

std::vector<uint8_t> WaveBytes(const Samples& s, int rate, int bits) {
    // The RIFF size field counts the 36 header bytes after it plus the data.
    uint32_t bytesPer = bits / 8, dataSize = uint32_t(s.size()) * bytesPer;
    std::vector<uint8_t> b;
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    Put32(b, 36 + dataSize);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(b, 16);
    Put16(b, 1); // PCM
    Put16(b, 1); // mono
    Put32(b, uint32_t(rate));
    Put32(b, uint32_t(rate) * bytesPer);
    Put16(b, bytesPer);
    Put16(b, uint32_t(bits));
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, dataSize);
    for (float v : s) {
        float c = std::clamp(v, -1.0f, 1.0f);
        // 8-bit WAVE is unsigned around 128, so -1 becomes 1 and 1 becomes 255. 16-bit is signed
        // little-endian, from -32767 to 32767.
        if (bits == 8)
            b.push_back(uint8_t(std::lround(128 + c * 127)));
        else
            Put16(b, uint16_t(int16_t(std::lround(c * 32767))));
    }
    return b;
}

bool WriteWave(const std::string& path, const Samples& s, int rate, int bits) {
    std::vector<uint8_t> bytes = WaveBytes(s, rate, bits);
    MakeParentFolders(path);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // Returns false when the file cannot be opened. A short write or a failed close also returns
    // false, and the file is closed in either case.
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

static uint32_t Get32(const uint8_t* p) {
    // p[3] is widened first so the shift by 24 stays in unsigned arithmetic.
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
static uint16_t Get16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

bool ReadWave(const std::vector<uint8_t>& bytes, Samples& out, int& rate) {
    // The 12-byte RIFF/WAVE preamble must be present before any chunk is read.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) || std::memcmp(bytes.data() + 8, "WAVE", 4))
        return false;
    int channels = 0, bits = 0;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        uint32_t size = Get32(chunk + 4);
        // espeak writes an unknown (0x7fffffff) data size to a pipe: take what is there.
        size_t avail = bytes.size() - pos - 8;
        size_t len = std::min<size_t>(size, avail);
        if (!std::memcmp(chunk, "fmt ", 4) && len >= 16) {
            // Only format tag 1 (integer PCM) is accepted. rate is written through the out
            // parameter as soon as a fmt chunk is read.
            if (Get16(chunk + 8) != 1) return false;
            channels = Get16(chunk + 10);
            rate = int(Get32(chunk + 12));
            bits = Get16(chunk + 22);
        } else if (!std::memcmp(chunk, "data", 4)) {
            // A data chunk that comes before a usable fmt chunk fails here, since channels is
            // still 0.
            if (channels < 1 || (bits != 8 && bits != 16)) return false;
            size_t frame = size_t(channels) * (bits / 8);
            // Only whole frames are counted. Each frame is read from its first sample only, so
            // stereo input yields its first channel.
            size_t n = len / frame;
            out.resize(n);
            for (size_t i = 0; i < n; ++i) {
                const uint8_t* p = chunk + 8 + i * frame;
                out[i] = bits == 8 ? (p[0] - 128) / 128.0f : int16_t(Get16(p)) / 32768.0f;
            }
            return true;
        }
        // Chunks are padded to an even length, so an odd len skips one extra byte.
        pos += 8 + len + (len & 1);
    }
    // Reached when the bytes hold no data chunk.
    return false;
}

} // namespace assetgen
