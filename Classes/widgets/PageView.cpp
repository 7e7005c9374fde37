/*
 * Lays pages in a row on one strip and moves that strip behind a clipping node. `TouchMoved` drags
 * it, `TouchEnded` decides where it should settle, and `MoveTo` plays the slide. At the end of the
 * slide `MoveOverCallback` makes the pager idle again, works out the page from where the strip
 * rests and tells the owner.
 */
#include "widgets/PageView.h"

#include <algorithm>

#include "actions/Actions.h"
#include "mirel/Placement.h"
#include "widgets/ClippingNode.h"

namespace {

/// A finger that has travelled less is tapping, and one that has travelled further is swiping.
constexpr int kDragDistance = 10;
constexpr float kOvershoot = 2;
constexpr float kSlideSeconds = 0.15f;
constexpr float kSwingSeconds = 0.075f;

}  // namespace

PageView* PageView::New(Size pageSize, Size viewSize, int touchPriority, float pageGap, PageViewScrollType scrollType) {
    auto* pager = Create<PageView>(pageGap, scrollType);
    pager->Init(pageSize, touchPriority, viewSize);
    return pager;
}

bool PageView::Init(Size pageSize, int touchPriority, Size viewSize) {
    pageSize_ = pageSize;
    touchPriority_ = touchPriority;
    setContentSize(viewSize);
    clippingNode_ = Put(this, ClippingNode::New(viewSize), {}, kBottomLeft);
    container_ = Put(clippingNode_, Node::New({0, pageSize.height}), {}, kBottomLeft);
    return true;
}

void PageView::AddPage(Node* page) {
    // When snapping, the margin centres the first page: a page of 300 in a view of 400 leaves 50
    // on either side. A free strip just starts with one gap.
    const float margin = scrollType_ == kPageViewFree ? pageGap_ : (getWidth() - pageSize_.width) / 2;
    // With pages of 300, a gap of 20 and a margin of 50, the centres fall at 200 and 520, so a
    // strip moved to -320 shows page 1 exactly where page 0 was.
    gAddChild(container_, page, {margin + pageCount_ * getPitch() + pageSize_.width / 2, getHeight() / 2});
    ++pageCount_;
    // The width has to grow with the pages, because `getLastX` derives the strip's far limit from
    // it.
    container_->setContentSize({margin + pageCount_ * getPitch(), pageSize_.height});
}

void PageView::SetPageChangedCallback(Object* target, Selector<PageView> callback) {
    pageChangedTarget_ = target;
    pageChangedCallback_ = std::move(callback);
}

/// Makes the nearest page the current one, and tells where the strip must be to show it.
Point PageView::SelectPage(int index) {
    // The maximum is applied last, so that a pager without pages gives 0 and not -1.
    pageIndex_ = std::max(std::min(index, pageCount_ - 1), 0);
    return {-pageIndex_ * getPitch(), container_->getY()};
}

void PageView::Show(int index) { container_->setPosition(SelectPage(index)); }

void PageView::MoveTo(int index) {
    const Point target = SelectPage(index);
    // The direction comes from where the strip really is, since a drag may already have carried it
    // past the target.
    MoveTo(target, target.x > container_->getX() ? kRightwards : kLeftwards);
}

void PageView::MoveTo(Point target, int direction) {
    // A leftward slide to -320 runs on to -322, swings back to -318 and then rests at -320.
    const Point beyond{direction == kLeftwards ? -kOvershoot : kOvershoot, 0};
    container_->StopAllActions();
    container_->Run(Sequence(engine::MoveTo(kSlideSeconds, target + beyond),
                             engine::MoveTo(kSwingSeconds, target - beyond), engine::MoveTo(kSwingSeconds, target),
                             Call(this, &PageView::MoveOverCallback)));
}

void PageView::MoveOverCallback() {
    constexpr float kRoundingSlack = 0.001f;  // without it a strip that rests on page 3 may count as on 2.9999
    state_ = kIdle;
    // The quotient is cut, not rounded. The end of a free strip need not fall on a page: at rest
    // at -580 with a pitch of 320 it gives 1.8, which counts as page 1.
    pageIndex_ = static_cast<int>(std::abs(container_->getX() / getPitch()) + kRoundingSlack);
    pageChangedCallback_(pageChangedTarget_, this);
}

void PageView::onEnter() {
    Node::onEnter();
    TouchDispatcher::Get().Add(this, touchPriority_, false);
}

void PageView::onExit() {
    Node::onExit();
    TouchDispatcher::Get().Remove(this);
}

bool PageView::TouchBegan(const Touch& touch) {
    if (state_ != kIdle || !clippingNode_->IsTouchValidArea(touch.location)) return false;
    touchBegan_ = lastTouch_ = touch.location;
    return true;
}

void PageView::TouchMoved(const Touch& touch) {
    const float step = touch.location.x - lastTouch_.x;
    // Small steps are not lost: `lastTouch_` stays where it was until the finger is 10 away from
    // it, and the strip then catches up in one go.
    if (std::abs(step) < kDragDistance) return;
    lastTouch_ = touch.location;

    const float x = container_->getX() + step;
    const float rightmost = pageSize_.width / 2;
    // The strip can be dragged half a page beyond its start and a third of a page beyond its end.
    container_->setX(x > rightmost ? rightmost : std::max(x, getLastX() - pageSize_.width / 3));
}

void PageView::TouchEnded(const Touch& touch) {
    const int travelled = static_cast<int>(touch.location.x - touchBegan_.x);
    if (std::abs(travelled) < kDragDistance) return;

    if (scrollType_ == kPageViewFree) {
        BounceBack();
    } else if (std::abs(travelled) == kDragDistance) {
        // The travel was cut to whole points, so from 10 to just under 11 the strip returns to its
        // page, and from 11 on the page turns.
        state_ = kSnappingBack;
        MoveTo(pageIndex_);
    } else {
        state_ = kChangingPage;
        MoveTo(pageIndex_ + (travelled < 0 ? 1 : -1));
    }
}

void PageView::BounceBack() {
    // A strip left between its two limits matches neither case, so it does not slide and the owner
    // is not called.
    if (container_->getX() > 0) {
        MoveTo({0, container_->getY()}, kLeftwards);
    } else if (container_->getX() <= getLastX()) {
        MoveTo({getLastX(), container_->getY()}, kRightwards);
    }
}
