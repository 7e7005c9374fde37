#pragma once

#include "input/Touch.h"
#include "widgets/ClippingNode.h"

/// Shows a tall node from its top and lets the player drag it up and down. It swallows the touches that begin on it.
class ScrollView : public ClippingNode, public TouchDelegate {
public:
    /// Null for null content.
    static ScrollView* New(Node* content, Size viewSize, int touchPriority);
    bool Init(Node* content, Size viewSize, int touchPriority);

    void onEnter() override;
    void onExit() override;
    bool TouchBegan(const Touch& touch) override;
    void TouchMoved(const Touch& touch) override;

private:
    Retained<Node> content_;
    int touchPriority_ = 0;
    Point lastTouch_;
};
