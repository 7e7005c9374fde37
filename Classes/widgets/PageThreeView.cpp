/*
 * Keeps at most three cells under a container that moves sideways, and has the data source build
 * them again once a page move is over. A drag shifts the container directly; when the finger
 * lifts, `NavigateCellByIdx` picks the page, slides the container there and ends in `UpdateSight`.
 * Cell size, count, padding and source must be set before `Load`, because positions and limits are
 * computed from them.
 */
#include "widgets/PageThreeView.h"

#include <algorithm>

#include "actions/Actions.h"

namespace {

constexpr float kSlideSeconds = 0.1f;

}  // namespace

PageThreeView* PageThreeView::New(Size size, int touchPriority) {
    auto* view = Create<PageThreeView>();
    view->Init(size, touchPriority);
    return view;
}

bool PageThreeView::Init(Size size, int touchPriority) {
    touchPriority_ = touchPriority;
    container_ = Node::New();
    AddChild(container_);
    return ScissorNode::Init(size);
}

void PageThreeView::Load() {
    if (dataSource_) NavigateCellByIdx(0, false);
}

void PageThreeView::NavigateCellByIdx(unsigned index, bool animated) {
    // A step back from page 0 arrives here as the largest unsigned value; the cast turns it into
    // -1 again, and the maximum makes that 0.
    pageIndex_ = std::max(static_cast<int>(index), 0);
    if (cellNum_ > 0) pageIndex_ = std::min(pageIndex_, static_cast<int>(cellNum_) - 1);

    // The cell shown is brought to x = `padding_` in the view. With cells 100 wide and a padding
    // of 10, cell 1 lies at 160, so the container goes to -150.
    MoveContainer({padding_ - GetPositionByIdx(pageIndex_).x, 0}, animated);
    if (!animated) UpdateSight();
}

Point PageThreeView::GetPositionByIdx(unsigned index) const {
    const auto place = static_cast<float>(index);
    return {(place + 0.5f) * cellSize_.width + place * padding_, 0};
}

void PageThreeView::MoveContainer(Point position, bool animated) {
    // Stopping a slide also drops the `UpdateSight` at its end, so only the latest move rebuilds
    // the cells.
    container_->StopAllActions();
    sliding_ = animated;
    if (animated) {
        container_->Run(Sequence(MoveTo(kSlideSeconds, position), Call(this, &PageThreeView::UpdateSight)));
    } else {
        container_->setPosition(position);
    }
}

void PageThreeView::UpdateSight() {
    // Cleared before the source is checked; otherwise a view without a source would refuse touches
    // after its first slide.
    sliding_ = false;
    if (!dataSource_) return;

    container_->RemoveAllChildren();
    // Of five cells, page 0 gets cells 0 and 1, and page 4 gets cells 3 and 4. With no cells `end`
    // is 0 and nothing is built.
    const unsigned end = std::min(pageIndex_ + 2U, cellNum_);
    for (unsigned index = std::max(pageIndex_ - 1, 0); index < end; ++index) {
        PageThreeCell* cell = dataSource_->CellAtIndex(nullptr, index);
        if (!cell) continue;
        cell->setPosition(GetPositionByIdx(index));
        cell->setIdx(index);
        cell->setVisible(true);
        container_->AddChild(cell);
    }
}

void PageThreeView::onEnter() {
    ScissorNode::onEnter();
    TouchDispatcher::Get().Add(this, touchPriority_, true);
}

void PageThreeView::onExit() {
    TouchDispatcher::Get().Remove(this);
    ScissorNode::onExit();
}

bool PageThreeView::TouchBegan(const Touch& touch) {
    if (sliding_) return false;
    touchBegan_ = lastTouch_ = touch.location;
    return Rect{{}, getContentSize()}.Contains(ToLocal(touch.location));
}

void PageThreeView::TouchMoved(const Touch& touch) {
    if (sliding_) return;
    container_->setX(container_->getX() + touch.location.x - lastTouch_.x);
    lastTouch_ = touch.location;
}

void PageThreeView::TouchEnded(const Touch& touch) {
    const float travelled = touch.location.x - touchBegan_.x;
    // With cells 300 wide, a travel of 100 slides back to the same page and 101 turns it.
    const bool swiped = std::abs(travelled) > cellSize_.width / 3;
    const int step = travelled < 0 ? 1 : -1;
    NavigateCellByIdx(swiped ? pageIndex_ + step : pageIndex_, true);
}

void PageThreeView::TouchCancelled(const Touch& /*touch*/) { NavigateCellByIdx(pageIndex_, false); }
