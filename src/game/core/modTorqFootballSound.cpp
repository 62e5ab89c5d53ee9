// Wave sounds by name from the "Sounds" folder and the library's interface sounds.
#include "game/core/clsGameInfo.h"
#include "game/core/ResourceLibrary.h"
#include "game/core/modTorqFootball.h"

#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Sound.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

namespace torq {

namespace {

// How far a waited-for sound must have played before PlayWave returns.
constexpr double WaitFraction = 0.99;
// How often a wait looks at the play position.
constexpr uint32_t WaitPollMs = 5;
// A sound device that stops moving never holds the game for longer than this.
constexpr uint32_t LongestWaitMs = 60000;

// Sounds go on playing after PlayWave returns, so their buffers are kept until they end.
std::vector<platform::SoundPtr>& PlayingSounds() {
    static std::vector<platform::SoundPtr> sounds;
    return sounds;
}

void ForgetEndedSounds() {
    auto& sounds = PlayingSounds();
    sounds.erase(std::remove_if(sounds.begin(), sounds.end(),
                                [](const platform::SoundPtr& s) { return !s->Playing(); }),
                 sounds.end());
}

bool EndsInWav(const std::string& name) {
    if (name.size() < 3) return false;
    std::string tail = name.substr(name.size() - 3);
    for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return tail == "WAV";
}

// The wave files as read the first time each is played (an empty entry for one that could
// not be read): the players call for the same few sounds on every down, and reading and
// looking the file up again each time cost a headless match a quarter of its time.
const std::vector<uint8_t>& WaveFileBytes(const std::string& file) {
    static std::map<std::string, std::vector<uint8_t>> files;
    const std::string key = platform::ProgramFolder() + "|" + file; // tests change the folder
    auto found = files.find(key);
    if (found != files.end()) return found->second;
    std::vector<uint8_t> bytes;
    if (!platform::ReadFileBytes(platform::ResolvePath("Sounds\\" + file), &bytes)) bytes.clear();
    return files.emplace(key, std::move(bytes)).first->second;
}

// The bytes of the last interface sound stay here until the next one is played.
std::vector<uint8_t>& ResourceSoundBuffer() {
    static std::vector<uint8_t> bytes;
    return bytes;
}

} // namespace

void PlayWave(const std::string& name, int32_t volume, bool wait) {
    if (!GameInfo().UseSounds) return;
    std::string file = EndsInWav(name) ? name : name + ".wav";
    ForgetEndedSounds();
    const std::vector<uint8_t>& bytes = WaveFileBytes(file);
    platform::SoundPtr sound = bytes.empty() ? nullptr : platform::SoundBuffer::FromMemory(bytes);
    if (!sound) return; // a missing or unreadable sound is simply not heard
    sound->SetVolume(volume);
    sound->Play(false);
    PlayingSounds().push_back(sound);
    if (!wait || sound->DataSize() == 0) return;
    const double needed = WaitFraction * sound->DataSize();
    const uint32_t start = platform::TickCount();
    while (sound->Playing() && sound->PlayPosition() < needed &&
           platform::TickCount() - start < LongestWaitMs)
        platform::Sleep(WaitPollMs);
}

void PlayResourceSound(int16_t index, bool async) {
    std::vector<uint8_t>& bytes = ResourceSoundBuffer();
    bytes = ResourceSoundBytes(index);
    if (!bytes.empty()) platform::PlayWaveImage(bytes, !async);
    platform::DoEvents();
}

} // namespace torq
