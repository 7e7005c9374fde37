// What nearly every screen is written with. Whatever cannot be made is null and has been logged, and `gAddChild` and
// `Put` pass over a null child.
#pragma once

#include <string>

#include "actions/Actions.h"
#include "core/HSStatic.h"
#include "mirel/Placement.h"
#include "mirel/Sound.h"
#include "mirel/Strings.h"
#include "nodes/DigitLabel.h"
#include "nodes/Label.h"
#include "nodes/Sprite.h"
#include "widgets/Button.h"
#include "widgets/ResManager.h"

/// A sprite of a cached frame.
inline Sprite* Frame(const std::string& name) { return ResManager::NewSpriteWithSpriteFrame(name); }
/// A sprite of an image file of the package.
inline Sprite* Picture(const std::string& file) { return ResManager::NewSprite(file); }

/// A button of two cached frames, or of two image files. `pressed` may be empty.
///
///     Put(panel, FrameButton("ok.png", "ok_down.png", getTouchProity() - 1, this, &Help::Close), {200, 40});
Button* FrameButton(const std::string& normal, const std::string& pressed, int priority, Object* target,
                    ButtonSelector selector, bool checkMove = kUnguarded);
Button* PictureButton(const std::string& normal, const std::string& pressed, int priority, Object* target,
                      ButtonSelector selector, bool checkMove = kUnguarded);

/// A button of the frames "<stem>" and "<stem>_down" in the player's language.
Button* LocalizedButton(const std::string& stem, int priority, Object* target, ButtonSelector selector);

/// Figures from a picture of equal cells that starts at '0'. The cell's size is cut to whole points.
DigitLabel* Digits(const std::string& text, const std::string& file, Size cell);
DigitLabel* Digits(long long number, const std::string& file, Size cell);

inline constexpr char kMarkerFont[] = "Marker Felt";
inline constexpr char kRoundedFont[] = "ArialRoundedMTBold";
inline constexpr char kCondensedFont[] = "Futura-CondensedExtraBold";
inline constexpr char kPlainFont[] = "Arial";

/// Text in a system font. With a box it wraps inside it.
Label* SystemLabel(const std::string& text, const std::string& font, float size, Color color = kWhite, Size box = {},
                   TextAlign align = TextAlign::kCentre);

/// The cached frames "<prefix><first>.png" to "<prefix><last>.png", for `Animate`. Missing ones are left out.
Animation* NumberedFrames(const std::string& prefix, int first, int last, float secondsPerFrame);
