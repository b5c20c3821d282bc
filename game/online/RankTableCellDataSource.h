#pragma once

#include "engine/scene/TableViewDataSource.h"

class GNGameInfo;

// Rows of the weekly ranking table, read from the game info's shown list: entry 0 is the
// lowest row, the last entry the top one.
class RankTableCellDataSource : public eng::TableViewDataSource {
  public:
    RankTableCellDataSource();
    size_t numberOfCells(eng::TableView& table) override;
    eng::Size cellSize(eng::TableView& table, size_t index) override;
    eng::Ref<eng::TableViewCell> cellAtIndex(eng::TableView& table, size_t index) override;

  private:
    GNGameInfo* gameInfo = nullptr;
};
