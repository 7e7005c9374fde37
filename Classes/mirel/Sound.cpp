/*
 * Sends requests to play, preload and set the volume of effects to the Java host, with their
 * arguments as the text of a JSON array, and passes music to the engine's audio functions.
 */
#include "mirel/Sound.h"

#include <cmath>

#include "core/HSStatic.h"
#include "mirel/JavaBridge.h"
#include "mirel/MRJson.h"
#include "mirel/Strings.h"
#include "platform/Audio.h"

namespace {

std::string PathOf(const std::string& name) { return "SharedResources/music/" + name; }

}  // namespace

void gPlayEffect(const std::string& name, bool loop, int priority) {
    if (!gStatic || !gStatic->getSound()) return;
    // The order is priority, loop flag, path: an unlooped "a.mp3" at priority 5 sends
    // [5,0,"SharedResources/music/a.mp3"].
    mrCallJavaSimple("PlayEffect", MRJson::ArrayOf(priority, loop ? 1 : 0, PathOf(name))->ToString());
}

void gPreloadEffect(const std::string& path) { mrCallJavaSimple("PreloadEffect", MRJson::ArrayOf(path)->ToString()); }

void gStopEffect() { audio::StopEffects(); }

void gSetEffectVolum(float volume) {
    // The volume travels in whole tenths, cut off and not rounded: 0.55 is sent as [5].
    mrCallJavaSimple("SetEffectVolume", MRJson::ArrayOf(std::trunc(volume * 10))->ToString());
}

// The reply is text; one that does not start with a number reads as 0.
float gGetEffectVolum() { return static_cast<float>(mrToDouble(mrCallJavaSimple("GetEffectVolume"))); }

void gPlayMusic(const std::string& name, bool loop) { audio::PlayMusic(PathOf(name), loop); }

void gPlayBackgroundMusic() {
    if (gStatic && gStatic->getMusic()) gPlayMusic("music_2.mp3", true);
}

void gStopMusic() { audio::StopMusic(); }
void gPauseMusic() { audio::PauseMusic(); }
void gResumeMusic() { audio::ResumeMusic(); }
