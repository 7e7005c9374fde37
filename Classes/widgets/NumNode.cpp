#include "widgets/NumNode.h"

#include <algorithm>

#include "base/Log.h"
#include "widgets/Shorthand.h"

namespace {

/// Where a strip's foot is while it shows 0. The strips are tagged from 1, for the units, leftwards.
constexpr float kRestY = -2;
constexpr float kRollSeconds = 0.2f;

}  // namespace

NumNode* NumNode::New(Size size, int digitCount, int value) {
    auto* counter = Create<NumNode>(digitCount, value);
    return counter->Init(size) ? counter : nullptr;
}

bool NumNode::Init(Size size) {
    setContentSize(size);
    for (int i = 0; i < digitCount_; ++i) {
        Sprite* strip = Picture("res/ui/font/number_blank.png");
        if (!strip) return false;
        stripHeight_ = strip->getHeight();
        gAddChild(this, strip, {(i + 0.5f) * size.width / digitCount_, kRestY}, kBottomCentre, 0, digitCount_ - i);
    }
    UpdateValue(value_);
    return true;
}

void NumNode::UpdateValue(int value) {
    value_ = std::max(value, 0);
    int rest = value_;
    for (int tag = 1; tag <= digitCount_; ++tag, rest /= 10) {
        Node* strip = getChildByTag(tag);
        const float y = kRestY - rest % 10 * (stripHeight_ / 10);
        strip->StopAllActions();  // even one that is in place may just have been sent off
        if (strip->getY() != y) strip->Run(MoveTo(kRollSeconds, {strip->getX(), y}));
    }
    if (rest > 0) LogInfo("NumNode::UpdateValue():node is null value=%d,tag=%d", rest, digitCount_ + 1);
}
