#pragma once

#include <cstddef>

#include "engine/scene/Node.h"

namespace eng {

// One row of a TableView. A data source builds rows as subclasses (or plain cells with
// children); the table places each row by its bottom-left corner and tells it its index.
class TableViewCell : public Node {
  public:
    static constexpr size_t kNoIndex = static_cast<size_t>(-1);

    static Ref<TableViewCell> create();

    // The row the cell shows, or kNoIndex while it waits in the reuse queue.
    size_t index() const { return index_; }
    void setIndex(size_t index) { index_ = index; }

  private:
    size_t index_ = kNoIndex;
};

}  // namespace eng
