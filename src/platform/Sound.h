#pragma once
// Sound buffers: a wave file (or a wave image in memory) that plays once or in a loop at a
// volume in hundredths of a decibel (0 full, negative quieter). Headless, and without a
// sound device, buffers are silent but keep the same timing: the play position advances with
// the platform clock.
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

    virtual void SetVolume(int32_t hundredthsDb) = 0;
    virtual void Play(bool loop) = 0;
    virtual void Stop() = 0;
    virtual bool Playing() const = 0;
    // Bytes of sample data, and the byte position reached (DataSize() once it has ended).
    virtual uint32_t DataSize() const = 0;
    virtual uint32_t PlayPosition() const = 0;
};

// Plays a wave image from memory once, without a buffer to keep (interface sounds).
// wait: return only when it has played.
void PlayWaveImage(const std::vector<uint8_t>& waveImage, bool wait);

} // namespace platform
