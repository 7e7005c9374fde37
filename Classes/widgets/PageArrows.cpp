/*
 * Builds a separate group of arrows and dots for each page in advance, tagged with the page's
 * number, and from then on only switches which group is visible. A press goes through `Turn` to
 * the pager's `MoveTo`. The groups do not follow the pager by themselves, so `ShowCurrentPage` has
 * to run after a page change.
 */
#include "widgets/PageArrows.h"

#include "widgets/PageView.h"
#include "widgets/Shorthand.h"

PageArrows* PageArrows::New(PageView* pager, const Layout& layout, int priority, bool checkMove) {
    auto* arrows = Create<PageArrows>();
    arrows->pager_ = pager;
    for (int page = 0; page < pager->getPageCount(); ++page) {
        arrows->AddChild(arrows->NewGroup(page, layout, priority, checkMove), 0, page);
    }
    arrows->ShowCurrentPage();
    return arrows;
}

/// The arrows and dots as they look on one page.
Node* PageArrows::NewGroup(int page, const Layout& layout, int priority, bool checkMove) {
    const auto arrow = [&](const std::string& stem, int step) -> Node* {
        // With three pages, the left arrow of page 0 would lead to -1 and the right arrow of page
        // 2 to 3, so both become plain pictures without a callback.
        if (page + step < 0 || page + step >= pager_->getPageCount()) return Frame(stem + "_disable.png");
        return FrameButton(
            stem + ".png", stem + "_down.png", priority, this, [this, step] { Turn(step); }, checkMove);
    };

    Node* group = Node::New();
    gAddChild(group, arrow("page_left", -1), layout.left);
    gAddChild(group, arrow("page_right", 1), layout.right);
    for (int dot = 0; dot < std::ssize(layout.dots); ++dot) {
        gAddChild(group, Frame(dot == page ? "dot.png" : "dot_dark.png"), layout.dots[dot]);
    }
    return group;
}

void PageArrows::Turn(int pages) {
    // The pager is held weakly, so a press after it has gone does nothing.
    if (pager_) pager_->MoveTo(pager_->getPageIndex() + pages);
}

void PageArrows::ShowCurrentPage() {
    for (Node* group : getChildren()) group->setVisible(group->getTag() == pager_->getPageIndex());
}
