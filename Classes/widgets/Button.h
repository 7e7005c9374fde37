#pragma once

#include <cstdint>
#include <string>

#include "mirel/Selector.h"
#include "widgets/WHLayer.h"

class WHTouchableSpriteWithAnimation;
using Button = WHTouchableSpriteWithAnimation;
/// A member function or lambda that takes nothing, or the button as a `Button*`, `Node*` or `Object*`.
using ButtonSelector = Selector<Button>;

/// The two values of `checkMove`. A guarded button ignores a finger that has travelled 10 points, and a click within
/// half a second of its last; an unguarded one clicks on any release after a press.
inline constexpr bool kGuarded = true;
inline constexpr bool kUnguarded = false;

/// The button of every screen. It swallows its touches, shows a pressed look while held, and on release plays the
/// click and calls its target, which it does not keep alive. The callback may remove the button or its screen.
///
/// Leaving the scene switches its touches off: one that is added again needs `setTouchEnabled(true)`.
class WHTouchableSpriteWithAnimation : public WHLayer {
public:
    static constexpr int kNormalTag = 1;
    static constexpr int kPressedTag = 2;

    WHTouchableSpriteWithAnimation();

    /// The usual kind, as large as `normal`. `pressed` may be null; the result is null, and logged, when `normal` is.
    static Button* spriteWithNode(int priority, Node* normal, Node* pressed, Object* target, ButtonSelector selector,
                                  bool checkMove);
    /// From cached frames; `pressedFrame` may be empty. A size without area stands for the normal frame's.
    static Button* spriteWithFrameName(Size size, int priority, const std::string& normalFrame,
                                       const std::string& pressedFrame, Object* target, ButtonSelector selector);
    /// From the top-left `size` of two image files.
    static Button* create(Size size, int priority, const std::string& normalFile, const std::string& pressedFile,
                          Object* target, ButtonSelector selector);
    /// Loops `normal`. A click plays `touched`, and calls back when that has ended.
    static Button* spriteWithAnimation(Size size, int priority, Animation* normal, Animation* touched, Object* target,
                                       ButtonSelector selector);

    bool InitWithNodes(Node* normal, Node* pressed, int priority, Object* target, ButtonSelector selector,
                       bool checkMove);
    bool initWithFrameName(Size size, int priority, const std::string& normalFrame, const std::string& pressedFrame,
                           Object* target, ButtonSelector selector);
    bool initWithFile(Size size, int priority, const std::string& normalFile, const std::string& pressedFile,
                      Object* target, ButtonSelector selector);
    bool initWithAnimation(Size size, int priority, Animation* normal, Animation* touched, Object* target,
                           ButtonSelector selector);

    Node* getNormalNode() const { return getChildByTag(kNormalTag); }
    /// Leaves the button showing its pressed node.
    void hideNormalBtn();
    void playTouchAnim();
    void playNormalAnim();

    bool getPlayMusic() const { return playMusic_; }
    void setPlayMusic(bool play) { playMusic_ = play; }
    /// Whether a guarded button keeps its clicks half a second apart.
    bool getCheckTime() const { return checkTime_; }
    void setCheckTime(bool check) { checkTime_ = check; }
    /// A disabled button lets touches through.
    bool getEnable() const { return enable_; }
    void setEnable(bool enable) { enable_ = enable; }

    void onExit() override;
    bool TouchBegan(const Touch& touch) override;
    void TouchEnded(const Touch& touch) override;

private:
    void Connect(Size size, int priority, Object* target, ButtonSelector selector);
    void SetFrames(SpriteFrame* normal, SpriteFrame* pressed);
    void ShowLook(bool pressed);
    bool PassesGuards(const Touch& touch);
    void CallBack();

    Weak<Object> target_;
    ButtonSelector selector_;

    Retained<Sprite> display_;  ///< shows the frames and the animations
    Retained<SpriteFrame> normalFrame_;
    Retained<SpriteFrame> pressedFrame_;
    Retained<Animation> normalAnimation_;
    Retained<Animation> touchAnimation_;

    bool enable_ = true;
    bool playMusic_ = true;
    bool checkMove_ = false;
    bool checkTime_ = true;
    bool pressed_ = false;
    Point pressPoint_;
    std::int64_t lastClickMs_ = 0;
};
