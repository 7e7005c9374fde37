#pragma once

#include <string>

#include "core/BaseLayer.h"
#include "widgets/Button.h"

class GameLayer;

/// The mermaid's question, with OK and No. Either closes it, and the back key acts as No.
class PopupLayer : public BaseLayer {
public:
    /// Given as the text, it shows the diary's notice with OK alone.
    static constexpr char kLeastFive[] = "Least five";

    PopupLayer(bool okRight, GameLayer* gameLayer);

    /// Pushed on the layer stack; the caller adds it at the centre of a parent. Unless it is over another screen it
    /// marks the scene as covered, and No hands `gameLayer` back to the player.
    static PopupLayer* New(const std::string& text, bool okRight, bool overAnotherScreen, GameLayer* gameLayer);
    bool Init(const std::string& text, bool overAnotherScreen);

    /// OK calls the target with `argument`. The popup keeps both alive until it closes.
    void SetOkCallback(Object* target, Selector<Object> selector, Object* argument = nullptr);
    bool getOkRight() const { return okRight_; }

    Button* MakeButton(const std::string& normalFrame, const std::string& pressedFrame);
    void ButtonCallback(Node* sender);
    bool ClickBack() override;
    void onExit() override;

private:
    void Accept();
    void Decline();

    bool okRight_;
    bool overAnotherScreen_ = true;
    Weak<GameLayer> gameLayer_;
    Retained<Object> target_;
    Selector<Object> selector_;
    Retained<Object> argument_;
};
