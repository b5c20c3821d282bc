/*
 * Shows a long list with cells only for the rows in view. layoutRows() asks the data source for
 * the row sizes and turns them into running edges; each scroll then reaches updateCells() through
 * scrollViewDidScroll(), which finds the rows in the visible band, recycles cells that left it and
 * asks for the ones that entered. A cell is held in used_ under its row, or waits in reusable_ for
 * dequeueCell().
 */
#include "engine/scene/TableView.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace eng {

Ref<TableView> TableView::create(TableViewDataSource* dataSource, Size viewSize,
                                 TableFillOrder order) {
    return createWithInit<TableView>(dataSource, viewSize, order);
}

bool TableView::init(TableViewDataSource* dataSource, Size viewSize, TableFillOrder order) {
    if (!ScrollView::init(viewSize))
        return false;
    dataSource_ = dataSource;
    order_ = order;
    // Rows are first asked for at the top, where the table opens.
    layoutRows();
    // ScrollView::init() and layoutRows() already report scrolling, and until this is set those
    // calls create no cells. The scroll to the top then asks for the first ones.
    ready_ = true;
    scrollToTop();
    return true;
}

void TableView::setDataSource(TableViewDataSource* dataSource) {
    dataSource_ = dataSource;
    reloadData();
}

void TableView::setFillOrder(TableFillOrder order) {
    if (order == order_)
        return;
    order_ = order;
    reloadData();
}

void TableView::layoutRows() {
    rowCount_ = dataSource_ ? dataSource_->numberOfCells(*this) : 0;
    // One entry more than there are rows: heights 40, 60 and 50 give 0, 40, 100, 150. Row i lies
    // between edges i and i + 1, and back() is the total height, 0 for an empty table.
    edges_.assign(rowCount_ + 1, 0);
    float width = viewSize().width;
    for (size_t i = 0; i < rowCount_; ++i) {
        Size s = dataSource_->cellSize(*this, i);
        edges_[i + 1] = edges_[i] + std::max(0.0f, s.height);
        width = std::max(width, s.width);
    }
    // Resizing the container scrolls it into range, which updates the cells.
    setContainerSize({width, edges_.back()});
}

void TableView::reloadData() {
    if (!ready_)
        return;
    // Must come before layoutRows(), whose scrolling updates the cells: a cell still in use would
    // count as present and keep its old content and position.
    recycleAll();
    layoutRows();
    updateCells();
}

Rect TableView::rowRect(size_t index) const {
    if (index >= rowCount_)
        return {};
    // With heights 40, 60 and 50, row 0 sits at y = 0 bottom-up and at 150 - 40 = 110 top-down.
    float height = edges_[index + 1] - edges_[index];
    float y =
        order_ == TableFillOrder::BottomUp ? edges_[index] : edges_.back() - edges_[index + 1];
    return {0, y, containerSize().width, height};
}

TableViewCell* TableView::cellForRow(size_t index) const {
    auto it = used_.find(index);
    return it == used_.end() ? nullptr : it->second.get();
}

std::vector<size_t> TableView::visibleRows() const {
    std::vector<size_t> rows;
    for (const auto& [index, cell] : used_)
        rows.push_back(index);
    return rows;
}

Ref<TableViewCell> TableView::dequeueCell() {
    if (reusable_.empty())
        return nullptr;
    Ref<TableViewCell> cell = std::move(reusable_.front());
    reusable_.pop_front();
    return cell;
}

void TableView::recycle(size_t index) {
    auto it = used_.find(index);
    if (it == used_.end())
        return;
    // Keeps the cell alive while the map and the container let go of it.
    Ref<TableViewCell> cell = std::move(it->second);
    used_.erase(it);
    if (cell->parent() == container())
        container()->removeChild(cell.get(), true);
    cell->setIndex(TableViewCell::kNoIndex);
    reusable_.push_back(std::move(cell));
    // A data source that never reuses would let the queue grow with every scroll.
    size_t limit = std::max<size_t>(4, mostShown_ * 2);
    while (reusable_.size() > limit)
        reusable_.pop_front();
}

void TableView::recycleAll() {
    // A copy of the indices, since recycle() erases from used_.
    std::vector<size_t> rows = visibleRows();
    for (size_t index : rows)
        recycle(index);
}

void TableView::scrollViewDidScroll() {
    if (ready_)
        updateCells();
}

void TableView::updateCells() {
    if (!dataSource_ || rowCount_ == 0) {
        recycleAll();
        return;
    }
    // The visible band of the container, measured like edges_ from the first row's edge.
    float lo = -contentOffset().y, hi = lo + viewSize().height;
    if (order_ == TableFillOrder::TopDown) {
        float total = edges_.back();
        // Top-down edges count from the top, so the band is mirrored. With a total of 1000, a view
        // of 300 and an offset of -700, 700..1000 becomes 0..300, the first rows.
        std::tie(lo, hi) = std::pair(total - hi, total - lo);
    }
    // Rows [first, last) overlap (lo, hi).
    size_t first =
        size_t(std::upper_bound(edges_.begin() + 1, edges_.end(), lo) - (edges_.begin() + 1));
    size_t last = size_t(std::lower_bound(edges_.begin(), edges_.end() - 1, hi) - edges_.begin());
    if (hi <= lo)
        last = first;

    std::vector<size_t> leaving;
    for (const auto& [index, cell] : used_) {
        if (index < first || index >= last)
            leaving.push_back(index);
    }
    // Done before new cells are requested, so the data source can dequeue these in the same pass.
    for (size_t index : leaving)
        recycle(index);

    for (size_t i = first; i < last; ++i) {
        // A row without height never gets a cell.
        if (used_.count(i) || edges_[i + 1] <= edges_[i])
            continue;
        Ref<TableViewCell> cell = dataSource_->cellAtIndex(*this, i);
        if (!cell)
            continue;
        // A data source may hand back a cell that still shows another row.
        for (auto it = used_.begin(); it != used_.end(); ++it) {
            if (it->second == cell) {
                used_.erase(it);
                break;
            }
        }
        // A cell left in the queue while in use could be handed out for a second row.
        reusable_.erase(std::remove(reusable_.begin(), reusable_.end(), cell), reusable_.end());
        if (cell->parent())
            cell->removeFromParent(cell->parent() != container());
        Rect r = rowRect(i);
        cell->setIndex(i);
        cell->setIgnoreAnchorPointForPosition(false);
        cell->setAnchorPoint({0, 0});
        cell->setPosition(r.origin);
        container()->addChild(cell);
        used_[i] = std::move(cell);
    }
    mostShown_ = std::max(mostShown_, used_.size());
}

}  // namespace eng
