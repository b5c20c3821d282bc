#pragma once

#include <cstddef>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace eng {

class TableView;
class TableViewCell;

// What a TableView asks about its rows. The table keeps a plain pointer to its data source: the
// data source must outlive the table, or be taken away with setDataSource(nullptr) first.
class TableViewDataSource {
  public:
    virtual ~TableViewDataSource() = default;
    virtual size_t numberOfCells(TableView& table) = 0;
    virtual Size cellSize(TableView& table, size_t index) = 0;
    // The row for an index: a cell from table.dequeueCell() filled anew, or a new cell. Null
    // leaves the row empty.
    virtual Ref<TableViewCell> cellAtIndex(TableView& table, size_t index) = 0;
};

}  // namespace eng
