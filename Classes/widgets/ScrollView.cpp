/*
 * Scrolls one content node vertically behind a clipping window. The content hangs by its top edge,
 * so its y tells how high that edge is in the view.
 */
#include "widgets/ScrollView.h"

#include <algorithm>

#include "mirel/Placement.h"

ScrollView* ScrollView::New(Node* content, Size viewSize, int touchPriority) {
    auto* view = Create<ScrollView>();
    return view->Init(content, viewSize, touchPriority) ? view : nullptr;
}

bool ScrollView::Init(Node* content, Size viewSize, int touchPriority) {
    setContentSize(viewSize);
    touchPriority_ = touchPriority;
    content_ = content;
    return gAddChild(this, content, {viewSize.width / 2, viewSize.height}, kTopCentre);
}

void ScrollView::onEnter() {
    ClippingNode::onEnter();
    TouchDispatcher::Get().Add(this, touchPriority_, true);
}

void ScrollView::onExit() {
    TouchDispatcher::Get().Remove(this);
    ClippingNode::onExit();
}

bool ScrollView::TouchBegan(const Touch& touch) {
    lastTouch_ = touch.location;
    return Rect{{}, getContentSize()}.Contains(ToLocal(touch.location));
}

void ScrollView::TouchMoved(const Touch& touch) {
    const float rise = touch.location.y - std::exchange(lastTouch_, touch.location).y;
    // Content that fits does not move; this also keeps the limits below in the order that `clamp`
    // requires.
    if (content_->getHeight() <= getHeight()) return;
    // With a view of 300 and content of 500, y runs from 300, where the tops meet, to 500, where
    // the bottoms meet.
    content_->setY(std::clamp(content_->getY() + rise, getHeight(), content_->getHeight()));
}
