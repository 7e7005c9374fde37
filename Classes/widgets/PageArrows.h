#pragma once

#include <vector>

#include "Prelude.h"
#include "nodes/Node.h"

class PageView;

/// The two arrows and the row of dots under a `PageView`. The arrows turn one page and are greyed at either end; the
/// owner calls `ShowCurrentPage` when the pager has changed its page.
class PageArrows : public Node {
public:
    /// Centres, in the space of the node that the arrows are added to at (0, 0).
    struct Layout {
        Point left;
        Point right;
        std::vector<Point> dots;  ///< one for each page
    };

    /// The pager must have all its pages.
    static PageArrows* New(PageView* pager, const Layout& layout, int priority, bool checkMove);

    void ShowCurrentPage();

private:
    Node* NewGroup(int page, const Layout& layout, int priority, bool checkMove);
    void Turn(int pages);

    Weak<PageView> pager_;
};
