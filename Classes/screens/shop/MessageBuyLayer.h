#pragma once

#include "core/BaseLayer.h"

/// The offer of gold for money that drops in when a shot cannot be paid. It only asks the host and closes; the gold
/// comes with the host's answer.
class MessageBuyLayer : public BaseLayer {
public:
    static MessageBuyLayer* New();
    bool Init();

    void ButtonCallBack(Node* sender);

private:
    enum Tag { kBuyTag = 1, kCloseTag };
};
