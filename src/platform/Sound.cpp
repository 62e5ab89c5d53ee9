/*
 * Wave sounds played through SDL_mixer, with timing kept by the platform clock so that silent
 * buffers act like heard ones. FromMemory parses the RIFF image for its format and size, and asks
 * the mixer for a chunk only while the device is open; a WaveSound holds both. Play records the
 * start tick, and Playing and PlayPosition are worked out from elapsed milliseconds times bytes
 * per second. The device keeps a shared pointer to the chunk on each channel it started, so a
 * buffer dropped mid-sound keeps its chunk alive until ServiceSound sees that channel finished.
 * Buffers made before OpenSoundDevice have no chunk and stay silent.
 */
#include "platform/Sound.h"

#include "platform/Clock.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

// The mixer gets this many channels and Device::playing one slot for each; a channel outside this
// range is not tracked.
constexpr int kChannels = 32;

struct Device {
    // True from a successful OpenSoundDevice until CloseSoundDevice; playing has kChannels slots
    // only while this is true.
    bool open = false;
    // The chunk each channel plays: a buffer let go while its sound still plays keeps the
    // sound going to its end, as the game expects of fire-and-forget sounds.
    std::vector<std::shared_ptr<Mix_Chunk>> playing;
};

Device& Dev() {
    static Device device;
    return device;
}

// RIFF fields are little-endian, so the bytes are assembled low first.
uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

bool Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return false;
}

// chunk_ is null when there is no device or the mixer could not load the image; every call then
// runs on timing alone.
class WaveSound : public SoundBuffer {
public:
    WaveSound(const WaveInfo& info, std::shared_ptr<Mix_Chunk> chunk)
        : info_(info), chunk_(std::move(chunk)) {}

    ~WaveSound() override {
        if (playing_ && loop_) HaltChannel(); // a looping sound would never end on its own
    }

    void SetVolume(int32_t hundredthsDb) override {
        // Example: -2000 gives a gain of 10^-1 = 0.1, times 128 (MIX_MAX_VOLUME) is 12.8, rounded
        // to 13.
        volume_ = std::clamp(hundredthsDb, -10000, 0);
        if (chunk_)
            Mix_VolumeChunk(chunk_.get(),
                            static_cast<int>(std::lround(GainOfVolume(volume_) * MIX_MAX_VOLUME)));
    }
    int32_t Volume() const override { return volume_; }

    void Play(bool loop) override {
        // The same loop flag on a playing sound does nothing; a different flag halts the channel
        // and starts over from the beginning.
        if (Playing() && loop == loop_) return;
        if (Playing()) HaltChannel();
        loop_ = loop;
        playing_ = true;
        start_ = TickCount();
        channel_ = -1;
        // The timing state is set before this return, so a silent buffer still reports playing and
        // a moving position.
        if (!chunk_ || !Dev().open) return;
        ServiceSound();
        channel_ = Mix_PlayChannel(-1, chunk_.get(), loop ? -1 : 0);
        // A failed Mix_PlayChannel leaves channel_ at -1; the sound still counts as playing by the
        // clock.
        if (channel_ >= 0 && channel_ < kChannels) Dev().playing[channel_] = chunk_;
    }

    void Stop() override {
        if (!playing_) return;
        // Kept so PlayPosition goes on returning where the sound stopped.
        stoppedAt_ = PlayPosition();
        HaltChannel();
        playing_ = false;
    }

    // A one-shot sound ends by the clock once Reached passes DataSize, even though playing_ is
    // still true; a loop only ends through Stop.
    bool Playing() const override { return playing_ && (loop_ || Reached() < info_.DataSize); }
    uint32_t DataSize() const override { return info_.DataSize; }

    uint32_t PlayPosition() const override {
        if (!playing_) return stoppedAt_;
        const uint64_t reached = Reached();
        // Example: 1000 bytes of data and 2500 reached gives position 500.
        if (loop_) return info_.DataSize ? static_cast<uint32_t>(reached % info_.DataSize) : 0;
        return static_cast<uint32_t>(std::min<uint64_t>(reached, info_.DataSize));
    }

    uint32_t DurationMs() const override {
        // Rounded up: 1000 bytes at 3000 bytes a second is (1000000 + 2999) / 3000 = 334 ms.
        // ParseWaveImage never lets BytesPerSecond be zero.
        return static_cast<uint32_t>(
            (static_cast<uint64_t>(info_.DataSize) * 1000 + info_.BytesPerSecond - 1) / info_.BytesPerSecond);
    }

private:
    // Bytes played since Play() by the platform clock (SDL_mixer reports no position),
    // whole sample frames only.
    uint64_t Reached() const {
        // Example: 176400 bytes a second after 7 ms gives 1234 bytes, cut to 1232 for a block of
        // 4.
        const uint64_t bytes = static_cast<uint64_t>(TickCount() - start_) * info_.BytesPerSecond / 1000;
        // A BlockAlign of 0 counts as 1, so the modulo never divides by zero.
        const uint64_t block = std::max<uint16_t>(info_.BlockAlign, 1);
        return bytes - bytes % block;
    }

    void HaltChannel() {
        // Halted only while the channel still plays this chunk; after ours ended another sound may
        // hold it.
        if (channel_ >= 0 && Dev().open && Mix_GetChunk(channel_) == chunk_.get()) Mix_HaltChannel(channel_);
        channel_ = -1;
    }

    WaveInfo info_;
    std::shared_ptr<Mix_Chunk> chunk_;
    int32_t volume_ = 0;
    bool playing_ = false;
    bool loop_ = false;
    uint32_t start_ = 0;
    uint32_t stoppedAt_ = 0;
    int channel_ = -1;
};

} // namespace

bool ParseWaveImage(const uint8_t* data, size_t size, WaveInfo* info, std::string* error) {
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return Fail(error, "not a RIFF wave image");
    WaveInfo out;
    bool haveFormat = false;
    size_t pos = 12;
    // Chunks are walked after the 12-byte header; unknown ones are skipped and the first data
    // chunk ends the walk.
    while (pos + 8 <= size) {
        const uint8_t* chunk = data + pos;
        const uint32_t chunkSize = ReadU32(chunk + 4);
        const size_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16 || body + 16 > size) return Fail(error, "the format chunk is too short");
            out.FormatTag = ReadU16(data + body);
            out.Channels = ReadU16(data + body + 2);
            out.SamplesPerSecond = ReadU32(data + body + 4);
            out.BytesPerSecond = ReadU32(data + body + 8);
            out.BlockAlign = ReadU16(data + body + 12);
            out.BitsPerSample = ReadU16(data + body + 14);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return Fail(error, "the sample data comes before the format");
            out.DataOffset = body;
            // Cut to the bytes the image really holds.
            out.DataSize = static_cast<uint32_t>(std::min<size_t>(chunkSize, size - body));
            // Example: 22050 samples a second with a block of 2 gives 44100.
            if (out.BytesPerSecond == 0) out.BytesPerSecond = out.SamplesPerSecond * out.BlockAlign;
            if (out.Channels == 0 || out.SamplesPerSecond == 0 || out.BytesPerSecond == 0)
                return Fail(error, "the format chunk describes no sound");
            *info = out;
            return true;
        }
        pos = body + chunkSize + (chunkSize & 1); // chunks are padded to an even size
        if (pos < body) break;                    // a size that wraps around
    }
    return Fail(error, haveFormat ? "there is no sample data" : "there is no format chunk");
}

double GainOfVolume(int32_t hundredthsDb) {
    // Example: -1000 gives 10^-0.5, about 0.316.
    return std::pow(10.0, std::clamp(hundredthsDb, -10000, 0) / 2000.0);
}

SoundPtr SoundBuffer::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<uint8_t> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromMemory(image);
}

SoundPtr SoundBuffer::FromMemory(const std::vector<uint8_t>& waveImage) {
    WaveInfo info;
    if (!ParseWaveImage(waveImage.data(), waveImage.size(), &info)) return nullptr;
    std::shared_ptr<Mix_Chunk> chunk;
    if (Dev().open) {
        // A format the mixer cannot convert plays silently with the same timing.
        if (Mix_Chunk* raw =
                Mix_LoadWAV_RW(SDL_RWFromConstMem(waveImage.data(), static_cast<int>(waveImage.size())), 1))
            chunk.reset(raw, Mix_FreeChunk);
    }
    return std::make_shared<WaveSound>(info, std::move(chunk));
}

void PlayWaveImage(const std::vector<uint8_t>& waveImage, bool wait) {
    SoundPtr sound = SoundBuffer::FromMemory(waveImage);
    if (!sound) return;
    sound->Play(false);
    if (!wait) return;
    while (sound->Playing()) {
        // The remaining share of the duration: 1000 ms, 4000 bytes, position 1000 leaves 750 ms;
        // at least 1 ms is slept.
        const uint32_t left = sound->DurationMs() *
                              static_cast<uint64_t>(sound->DataSize() - sound->PlayPosition()) /
                              std::max<uint32_t>(sound->DataSize(), 1);
        Sleep(std::max<uint32_t>(left, 1));
    }
}

bool OpenSoundDevice() {
    Device& d = Dev();
    if (d.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_Log("No sound device, the game stays silent: %s", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_Log("No sound device, the game stays silent: %s", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    d.playing.assign(kChannels, nullptr);
    d.open = true;
    return true;
}

void CloseSoundDevice() {
    Device& d = Dev();
    if (!d.open) return;
    // Every channel is halted before the references go, so no channel plays a chunk that is being
    // freed.
    Mix_HaltChannel(-1);
    d.playing.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d.open = false;
}

bool SoundDeviceOpen() {
    return Dev().open;
}

void ServiceSound() {
    Device& d = Dev();
    if (!d.open) return;
    for (int ch = 0; ch < kChannels; ++ch) {
        // A slot is let go when its channel stopped or now plays a different chunk.
        if (d.playing[ch] && (!Mix_Playing(ch) || Mix_GetChunk(ch) != d.playing[ch].get()))
            d.playing[ch].reset();
    }
}

} // namespace platform
