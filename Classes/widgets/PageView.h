#pragma once

#include "input/Touch.h"
#include "mirel/Selector.h"
#include "nodes/Node.h"

class ClippingNode;

enum PageViewScrollType {
    kPageViewSnap,  ///< a swipe turns one page, which settles in the middle
    kPageViewFree,  ///< the strip stays where it is left, and bounces back from beyond its ends
};

/// A clipped row of equal pages that the player swipes through. It does not swallow touches, so the buttons on its
/// pages hear them too.
class PageView : public Node, public TouchDelegate {
public:
    /// No touch is taken unless it is idle.
    enum State { kIdle, kSnappingBack, kChangingPage };
    enum Heading { kLeftwards, kRightwards };

    PageView(float pageGap, PageViewScrollType scrollType) : pageGap_(pageGap), scrollType_(scrollType) {}

    static PageView* New(Size pageSize, Size viewSize, int touchPriority, float pageGap, PageViewScrollType scrollType);
    bool Init(Size pageSize, int touchPriority, Size viewSize);

    /// Centres `page` in the next slot.
    void AddPage(Node* page);

    /// Slides to the page, or to the nearest that exists.
    void MoveTo(int index);
    /// Slides the strip to `target`, overshooting a little towards `direction`.
    void MoveTo(Point target, int direction);
    /// Jumps to the page, without calling back.
    void Show(int index);

    /// Called after every slide, even one that ends on the same page. The target is not kept alive.
    void SetPageChangedCallback(Object* target, Selector<PageView> callback);

    float getPageGap() const { return pageGap_; }
    State getState() const { return state_; }
    int getPageCount() const { return pageCount_; }
    int getPageIndex() const { return pageIndex_; }

    void onEnter() override;
    void onExit() override;
    bool TouchBegan(const Touch& touch) override;
    void TouchMoved(const Touch& touch) override;
    void TouchEnded(const Touch& touch) override;
    void TouchCancelled(const Touch& touch) override { TouchEnded(touch); }

private:
    float getPitch() const { return pageSize_.width + pageGap_; }
    /// Where the strip is when its end meets the view's right edge.
    float getLastX() const { return getWidth() - container_->getWidth(); }
    Point SelectPage(int index);
    void BounceBack();
    void MoveOverCallback();

    float pageGap_;
    PageViewScrollType scrollType_;
    Size pageSize_;
    int pageCount_ = 0;
    int pageIndex_ = 0;
    State state_ = kIdle;

    Retained<ClippingNode> clippingNode_;
    Retained<Node> container_;
    Weak<Object> pageChangedTarget_;
    Selector<PageView> pageChangedCallback_;

    int touchPriority_ = 0;
    Point touchBegan_;
    Point lastTouch_;
};
