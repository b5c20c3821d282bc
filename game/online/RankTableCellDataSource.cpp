/*
 * Feeds the table view from gameInfo->rankShown, read afresh at each request, so the list must not
 * shrink or change under an open table; DP_clearRankData leaves it alone during that time.
 */
#include "game/online/RankTableCellDataSource.h"

#include "engine/scene/TableView.h"
#include "game/data/GNGameInfo.h"
#include "game/online/RankTableCell.h"

RankTableCellDataSource::RankTableCellDataSource() : gameInfo(GNGameInfo::sharedGameInfo()) {}

size_t RankTableCellDataSource::numberOfCells(eng::TableView&) {
    return gameInfo->rankShown.size();
}

eng::Size RankTableCellDataSource::cellSize(eng::TableView&, size_t) {
    return {RankTableCell::kWidth, RankTableCell::kHeight};
}

eng::Ref<eng::TableViewCell> RankTableCellDataSource::cellAtIndex(eng::TableView& table,
                                                                  size_t index) {
    if (index >= gameInfo->rankShown.size())
        return nullptr;
    const RankData& entry = gameInfo->rankShown[index];
    // A row that has scrolled out is refilled if there is one of the right type; otherwise a new
    // one is built and given its size, which a reused row already has.
    if (eng::Ref<eng::TableViewCell> reused = table.dequeueCell()) {
        if (eng::Ref<RankTableCell> cell = eng::refCast<RankTableCell>(reused)) {
            cell->changeData(entry.rank, entry.country, entry.nick, entry.score);
            return cell;
        }
    }
    eng::Ref<RankTableCell> cell =
        RankTableCell::create(entry.rank, entry.country, entry.nick, entry.score);
    if (cell)
        cell->setContentSize({RankTableCell::kWidth, RankTableCell::kHeight});
    return cell;
}
