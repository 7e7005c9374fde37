#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

#include "base/Log.h"
#include "platform/Files.h"
#include "platform/QuietProbe.h"

namespace engine::audio {
namespace {

constexpr int kChannels = 24;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

struct Mixer {
    bool open = false;
    Mix_Music* music = nullptr;
    std::string musicName;
    std::map<std::string, Mix_Chunk*> effects;  ///< null for one that could not be loaded
    std::array<int, kChannels> priorities{};
    float effectVolume = 1;
} mixer;

/// The first frame of an MP3 may carry a tag that gives the file's length in bytes. A file shorter than that has been
/// cut, and the decoder would only complain about it aloud, and then play what is left or fail.
bool IsCutShort(const std::string& path) {
    constexpr std::size_t kHead = 64;
    constexpr std::uint32_t kHasFrameCount = 1;
    constexpr std::uint32_t kHasByteCount = 2;
    std::ifstream file(path, std::ios::binary);
    std::string head(kHead, '\0');
    file.read(head.data(), kHead);
    head.resize(static_cast<std::size_t>(file.gcount()));
    if (head.size() < 2 || static_cast<unsigned char>(head[0]) != 0xFF) return false;  // not a bare MPEG frame

    const auto wordAt = [&head](std::size_t at) {
        std::uint32_t word = 0;
        for (std::size_t i = at; i < at + 4; ++i) word = word << 8 | static_cast<unsigned char>(head[i]);
        return word;
    };
    for (const std::size_t at : {13, 21, 36}) {  // the tag follows the side information, whose length varies
        if (head.size() < at + 16 || (head.compare(at, 4, "Xing") != 0 && head.compare(at, 4, "Info") != 0)) continue;
        const std::uint32_t flags = wordAt(at + 4);
        if (!(flags & kHasByteCount)) return false;
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        return !error && size < wordAt(at + 8 + ((flags & kHasFrameCount) ? 4 : 0));
    }
    return false;
}

/// Reports a sound that cannot be read or is plainly damaged, whether or not there is a device to play it on.
bool CheckSound(const std::string& name) {
    const std::string path = files::FullPath(name);
    const bool usable = access(path.c_str(), R_OK) == 0 && !IsCutShort(path);
    if (!usable) ReportMissing("sound", name);
    return usable;
}

Mix_Chunk* LoadEffect(const std::string& name) {
    const auto [entry, isNew] = mixer.effects.try_emplace(name, nullptr);
    if (isNew && CheckSound(name) && mixer.open) {
        entry->second = Mix_LoadWAV(files::FullPath(name).c_str());
        if (!entry->second) ReportMissing("sound", name);
    }
    return entry->second;
}

/// A free channel, or else the least important one that `priority` may take over; -1 when there is none.
int ChooseChannel(int priority) {
    if (const int free = Mix_GroupAvailable(-1); free >= 0) return free;
    const auto least = std::ranges::min_element(mixer.priorities);
    return *least <= priority ? static_cast<int>(least - mixer.priorities.begin()) : -1;
}

int ToMixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME); }

}  // namespace

bool Open() {
    if (mixer.open) return true;
    mixer = {};
    if (const QuietProbe quiet; SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        mixer.open = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
        if (!mixer.open) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (mixer.open) {
        Mix_AllocateChannels(kChannels);
    } else {
        LogInfo("No audio device, playing silent: %s", SDL_GetError());
    }
    return mixer.open;
}

void Close() {
    if (mixer.open) {
        StopMusic(true);
        StopEffects();
        for (const auto& [name, effect] : mixer.effects) Mix_FreeChunk(effect);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    mixer = {};
}

void PlayMusic(const std::string& name, bool loop) {
    StopMusic(true);
    if (!CheckSound(name)) return;
    mixer.musicName = name;
    if (!mixer.open) return;

    // Told by its content, not its suffix, so that what is no sound at all never reaches a decoder that would grumble.
    mixer.music = Mix_LoadMUS_RW(SDL_RWFromFile(files::FullPath(name).c_str(), "rb"), 1);
    if (!mixer.music || Mix_PlayMusic(mixer.music, loop ? -1 : 0) != 0) ReportMissing("sound", name);
}

void StopMusic(bool releaseData) {
    mixer.musicName.clear();
    if (!mixer.music) return;
    Mix_HaltMusic();
    if (releaseData) {
        Mix_FreeMusic(mixer.music);
        mixer.music = nullptr;
    }
}

void PauseMusic() {
    if (mixer.open) Mix_PauseMusic();
}

void ResumeMusic() {
    if (mixer.open) Mix_ResumeMusic();
}

const std::string& getMusicName() { return mixer.musicName; }

void PreloadEffect(const std::string& name) { LoadEffect(name); }

void PlayEffect(const std::string& name, bool loop, int priority) {
    Mix_Chunk* effect = LoadEffect(name);
    if (!effect) return;
    const int channel = ChooseChannel(priority);
    if (channel < 0) return;
    mixer.priorities[channel] = priority;
    Mix_PlayChannel(channel, effect, loop ? -1 : 0);
}

void StopEffects() {
    if (mixer.open) Mix_HaltChannel(-1);
}

void SetMusicVolume(float volume) {
    if (mixer.open) Mix_VolumeMusic(ToMixerVolume(volume));
}

void SetEffectVolume(float volume) {
    mixer.effectVolume = std::clamp(volume, 0.f, 1.f);
    if (mixer.open) Mix_Volume(-1, ToMixerVolume(volume));
}

float getEffectVolume() { return mixer.effectVolume; }

}  // namespace engine::audio
