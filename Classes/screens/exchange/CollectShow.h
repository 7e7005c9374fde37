#pragma once

#include "core/BaseLayer.h"

class GameUI;

/// The reveal after an exchange: the new item spins into the middle, a light turns behind it and an OK button rises.
class CollectShow : public BaseLayer {
public:
    CollectShow(int itemId, GameUI* hud) : itemId_(itemId), hud_(hud) {}

    /// `itemId` is a collect item or a doll.
    static CollectShow* New(int itemId, GameUI* hud);
    bool Init();

    bool ClickButton() { return true; }
    void ButtonCallback();
    bool ClickBack() override;

private:
    void MoveCenterCallback(Node* picture);
    void ShowOkButton();
    void HandBack();
    void DelayRemoveSelf() { RemoveFromParent(); }

    int itemId_;
    GameUI* hud_;
    Node* picture_ = nullptr;
};
