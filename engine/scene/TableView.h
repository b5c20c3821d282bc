#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/scene/ScrollView.h"
#include "engine/scene/TableViewCell.h"
#include "engine/scene/TableViewDataSource.h"

namespace eng {

// Where row 0 sits in the content.
enum class TableFillOrder {
    BottomUp,  // row 0 is the lowest row, the last row the top one
    TopDown,   // row 0 is the top row
};

// A vertical list of rows supplied by a data source, scrolled like a ScrollView.
// Only the rows that overlap the view exist as cells in the container; a row scrolled out of
// the view leaves the container (with clean-up) and waits in a reuse queue, from which the data
// source takes it back with dequeueCell() for another row. A row partly inside the view is cut at
// the view's edges; rows fully outside are not drawn because they are not there.
// The default fill order is BottomUp; the table opens scrolled to its top, so with BottomUp the
// highest-numbered rows show first.
class TableView : public ScrollView {
  public:
    static Ref<TableView> create(TableViewDataSource* dataSource, Size viewSize,
                                 TableFillOrder order = TableFillOrder::BottomUp);
    bool init(TableViewDataSource* dataSource, Size viewSize, TableFillOrder order);

    void setDataSource(TableViewDataSource* dataSource);
    TableViewDataSource* dataSource() const { return dataSource_; }
    void setFillOrder(TableFillOrder order);
    TableFillOrder fillOrder() const { return order_; }

    // Asks the data source again for the count, sizes and visible rows; the scroll position is
    // kept as far as the new content allows.
    void reloadData();
    // A cell that left the view, or null.
    Ref<TableViewCell> dequeueCell();

    size_t numberOfRows() const { return rowCount_; }
    // The visible cell of a row, or null when the row is not in view.
    TableViewCell* cellForRow(size_t index) const;
    // Rows currently shown, in index order.
    std::vector<size_t> visibleRows() const;
    // A row's rectangle in the container.
    Rect rowRect(size_t index) const;
    size_t reuseQueueSize() const { return reusable_.size(); }

  protected:
    void scrollViewDidScroll() override;

  private:
    void layoutRows();
    void recycle(size_t index);
    void recycleAll();
    void updateCells();

    TableViewDataSource* dataSource_ = nullptr;
    TableFillOrder order_ = TableFillOrder::BottomUp;
    size_t rowCount_ = 0;
    std::vector<float> edges_;  // edges_[i]: distance of row i's start from the first row's edge
    std::map<size_t, Ref<TableViewCell>> used_;
    std::deque<Ref<TableViewCell>> reusable_;
    size_t mostShown_ = 0;
    bool ready_ = false;
};

}  // namespace eng
