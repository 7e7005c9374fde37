/*
 * Builds the buttons, labels and animations that screens are put together from. The two general
 * button makers turn names into sprites and hand them to the same `Button` factory, and the
 * language variant goes through the frame variant. A number to be shown in digits is first made
 * into text and then takes the path of a text.
 */
#include "widgets/Shorthand.h"

#include "render/Animation.h"

Button* FrameButton(const std::string& normal, const std::string& pressed, int priority, Object* target,
                    ButtonSelector selector, bool checkMove) {
    // An empty `pressed` passes null on without looking a frame up.
    return Button::spriteWithNode(priority, Frame(normal), pressed.empty() ? nullptr : Frame(pressed), target,
                                  std::move(selector), checkMove);
}

Button* PictureButton(const std::string& normal, const std::string& pressed, int priority, Object* target,
                      ButtonSelector selector, bool checkMove) {
    return Button::spriteWithNode(priority, Picture(normal), pressed.empty() ? nullptr : Picture(pressed), target,
                                  std::move(selector), checkMove);
}

Button* LocalizedButton(const std::string& stem, int priority, Object* target, ButtonSelector selector) {
    // The suffix is added before `Localized` gets the name, so the pressed frame is localized
    // under its own stem.
    return FrameButton(Localized(stem), Localized(stem + "_down"), priority, target, std::move(selector));
}

DigitLabel* Digits(const std::string& text, const std::string& file, Size cell) {
    return DigitLabel::New(text, file, static_cast<int>(cell.width), static_cast<int>(cell.height));
}

DigitLabel* Digits(long long number, const std::string& file, Size cell) {
    return Digits(std::to_string(number), file, cell);
}

Label* SystemLabel(const std::string& text, const std::string& font, float size, Color color, Size box,
                   TextAlign align) {
    Label* label = Label::New(text, font, size, box, align);
    if (label) label->setColor(color);
    return label;
}

Animation* NumberedFrames(const std::string& prefix, int first, int last, float secondsPerFrame) {
    auto* animation = Animation::New(secondsPerFrame);
    for (int number = first; number <= last; ++number) {
        // The numbers are not padded: "fish" from 1 to 3 asks for "fish1.png", "fish2.png" and
        // "fish3.png". A `last` below `first` gives an animation without frames.
        animation->AddFrame(ResManager::NewSpriteFrame(mrFormat("%s%d.png", prefix.c_str(), number)));
    }
    return animation;
}
