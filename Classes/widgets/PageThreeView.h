#pragma once

#include "input/Touch.h"
#include "widgets/ScissorNode.h"

/// An empty node under which a data source builds one page.
class PageThreeCell : public Node {
public:
    static PageThreeCell* create() { return Create<PageThreeCell>(); }

    unsigned getIdx() const { return index_; }
    void setIdx(unsigned index) { index_ = index; }

private:
    unsigned index_ = 0;
};

class PageThreeDataSource {
public:
    virtual ~PageThreeDataSource() = default;

    /// Gives back `cell` unless it is null, and otherwise builds the page at `index`.
    virtual PageThreeCell* CellAtIndex(PageThreeCell* cell, unsigned index) = 0;
};

/// Pages sideways through any number of cells while only the one shown and its two neighbours exist; all three are
/// built anew after every move. The cell shown has its origin at the view's. The view swallows the touches that begin
/// on it.
class PageThreeView : public ScissorNode, public TouchDelegate {
public:
    static PageThreeView* New(Size size, int touchPriority);
    bool Init(Size size, int touchPriority);

    int getPadding() const { return padding_; }
    void setPadding(int padding) { padding_ = padding; }
    unsigned getCellNum() const { return cellNum_; }
    void setCellNum(unsigned count) { cellNum_ = count; }
    Size getCellSize() const { return cellSize_; }
    void setCellSize(Size size) { cellSize_ = size; }
    PageThreeDataSource* getDataSource() const { return dataSource_; }
    /// The source must outlive the view's time in the scene.
    void setDataSource(PageThreeDataSource* source) { dataSource_ = source; }
    int getPageIndex() const { return pageIndex_; }

    /// Shows the first cell, if there is a source.
    void Load();
    /// Shows the cell, or the nearest that exists.
    void NavigateCellByIdx(unsigned index, bool animated);
    Point GetPositionByIdx(unsigned index) const;
    void MoveContainer(Point position, bool animated);
    void UpdateSight();

    void onEnter() override;
    void onExit() override;
    bool TouchBegan(const Touch& touch) override;
    void TouchMoved(const Touch& touch) override;
    void TouchEnded(const Touch& touch) override;
    void TouchCancelled(const Touch& touch) override;

private:
    int padding_ = 0;
    unsigned cellNum_ = 0;
    Size cellSize_;
    PageThreeDataSource* dataSource_ = nullptr;

    Retained<Node> container_;
    int pageIndex_ = 0;
    bool sliding_ = false;

    int touchPriority_ = 0;
    Point touchBegan_;
    Point lastTouch_;
};
