#pragma once
// Sound buffers: a wave file (or a wave image in memory) that plays once or in a loop at a
// volume in hundredths of a decibel (0 full, negative quieter). Headless, and without a
// sound device, buffers are silent but keep the same timing: the play position advances with
// the platform clock.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SoundBuffer;
using SoundPtr = std::shared_ptr<SoundBuffer>;

class SoundBuffer {
public:
    virtual ~SoundBuffer() = default;
    // nullptr when the file is missing or not a wave file.
    static SoundPtr FromFile(const std::string& path);
    static SoundPtr FromMemory(const std::vector<uint8_t>& waveImage);

    // Hundredths of a decibel, 0 (full) down to -10000 (silent); the gain is 10^(v / 2000).
    virtual void SetVolume(int32_t hundredthsDb) = 0;
    virtual int32_t Volume() const = 0;
    // Starts the sound from its beginning; a buffer that is playing goes on (only the loop
    // flag changes), as a sound buffer does.
    virtual void Play(bool loop) = 0;
    virtual void Stop() = 0;
    virtual bool Playing() const = 0;
    // Bytes of sample data, and the byte position reached (DataSize() once it has ended).
    virtual uint32_t DataSize() const = 0;
    virtual uint32_t PlayPosition() const = 0;
    // Milliseconds the whole sound lasts.
    virtual uint32_t DurationMs() const = 0;
};

// Plays a wave image from memory once, without a buffer to keep (interface sounds).
// wait: return only when it has played (the wait goes through the platform clock).
void PlayWaveImage(const std::vector<uint8_t>& waveImage, bool wait);

// The format and sample data of a RIFF wave image. Every chunk size is checked against the
// image's size; sample data cut short counts as far as it goes.
struct WaveInfo {
    uint16_t FormatTag = 0;
    uint16_t Channels = 0;
    uint32_t SamplesPerSecond = 0;
    uint32_t BytesPerSecond = 0;
    uint16_t BlockAlign = 0;
    uint16_t BitsPerSample = 0;
    size_t DataOffset = 0;
    uint32_t DataSize = 0;
};
bool ParseWaveImage(const uint8_t* data, size_t size, WaveInfo* info, std::string* error = nullptr);

// The gain (0..1) of a volume in hundredths of a decibel, clamped to 0 .. -10000.
double GainOfVolume(int32_t hundredthsDb);

// --- Used by the back ends ---

// Opens the sound device through SDL_mixer; false (silent buffers from then on) when there
// is none.
bool OpenSoundDevice();
void CloseSoundDevice();
bool SoundDeviceOpen();
// Lets go of sounds that have finished playing (DoEvents calls it).
void ServiceSound();

} // namespace platform
