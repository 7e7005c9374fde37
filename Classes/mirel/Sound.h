// The host plays the effects and the engine the music. A name is that of a file in the package's music folder.
#pragma once

#include <string>

/// The priority of a sound that marks an occasion.
inline constexpr int kFanfarePriority = 5;

/// Silent while the sound switch is off. A host that is short of channels favours the higher `priority`.
void gPlayEffect(const std::string& name, bool loop = false, int priority = 0);
/// Takes a whole package path, not a name.
void gPreloadEffect(const std::string& path);
void gStopEffect();

/// Setting what was got restores the volume.
void gSetEffectVolum(float volume);
float gGetEffectVolum();

void gPlayMusic(const std::string& name, bool loop);
/// The game's tune in a loop, while the music switch is on.
void gPlayBackgroundMusic();
void gStopMusic();
void gPauseMusic();
void gResumeMusic();
