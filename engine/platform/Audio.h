#pragma once

#include <string>

/// Music and sound effects, named by package path. Until `Open` has found a device everything is silent, but files
/// that do not exist or have been cut short are still reported.
namespace engine::audio {

/// Called by a host that wants sound. False when there is no device.
bool Open();
/// Stops everything and gives the device back.
void Close();

void PlayMusic(const std::string& name, bool loop);
void StopMusic(bool releaseData = false);
void PauseMusic();
void ResumeMusic();
/// The music that is playing, or would be with a device; empty when there is none.
const std::string& getMusicName();

void PreloadEffect(const std::string& name);
/// When every channel is busy the effect replaces one of no higher priority, or is dropped.
void PlayEffect(const std::string& name, bool loop, int priority);
void StopEffects();

/// Volumes run from 0 to 1; other values are clamped.
void SetMusicVolume(float volume);
void SetEffectVolume(float volume);
float getEffectVolume();

}  // namespace engine::audio
