/*
 * Checks a scrolling table through its public offsets, its live cells and simulated touches. Rows
 * acts as the data source and counts how often it had to create a cell and how often it got one
 * back from the table, which shows whether cells are recycled. Each cell notes the row it was last
 * filled for, so a cell shown again without being refilled is found by expectCellsMatchRows. The
 * numbers in the tests follow from rows 96 high in a view 530 high whose bottom is at world y 200.
 */
#include "engine/scene/TableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Menu.h"
#include "tests/engine/scene/SceneTestKit.h"

using eng::Ref;
using eng::Size;
using eng::TableFillOrder;
using eng::TableView;
using eng::TableViewCell;
using eng::Vec2;

namespace {

// Rows of 544 x 96 whose cells remember the row they were last filled for.
struct RowCell : TableViewCell {
    // Starts as kNoIndex, so a cell that was never filled matches no real row.
    size_t filledFor = kNoIndex;
};

struct Rows : eng::TableViewDataSource {
    size_t count = 50;
    int created = 0, reused = 0;
    size_t numberOfCells(TableView&) override { return count; }
    Size cellSize(TableView&, size_t) override { return {544, 96}; }
    Ref<TableViewCell> cellAtIndex(TableView& table, size_t index) override {
        // An empty result means the table has no spare cell to offer, and only then is a new one
        // made.
        Ref<TableViewCell> cell = table.dequeueCell();
        if (cell) {
            ++reused;
        } else {
            cell = eng::createWithInit<RowCell>();
            cell->setContentSize({544, 96});
            ++created;
        }
        // Runs for new and reused cells alike, since a reused one still carries its former row.
        // The cast holds because this source creates nothing but RowCell.
        static_cast<RowCell*>(cell.get())->filledFor = index;
        return cell;
    }
};

class TableViewTest : public eng::test::SceneTest {
  protected:
    // The ranking's table: 544 x 530 at (48, 200), so its view spans y 200..730.
    Ref<TableView> makeTable(TableFillOrder order = TableFillOrder::BottomUp) {
        // The table gets the address of the fixture's rows, so a test changes the data by
        // assigning to that member and then reloading.
        Ref<TableView> table = TableView::create(&rows, {544, 530}, order);
        table->setPosition(48, 200);
        table->setTouchPriority(-135);
        scene->addChild(table);
        return table;
    }
    // The world y of a row's top edge.
    float topOf(const TableView& table, size_t row) {
        // The row must be on show: the cell is used without a null check.
        TableViewCell* cell = table.cellForRow(row);
        return cell->convertToWorldSpace({0, cell->contentSize().height}).y;
    }
    void expectCellsMatchRows(const TableView& table) {
        for (size_t row : table.visibleRows()) {
            auto* cell = static_cast<RowCell*>(table.cellForRow(row));
            EXPECT_EQ(cell->index(), row);
            EXPECT_EQ(cell->filledFor, row);
            EXPECT_EQ(cell->parent(), table.container());
        }
    }
    Rows rows;
};

// The end is left out: range(44, 50) holds 44 to 49.
std::vector<size_t> range(size_t from, size_t to) {
    std::vector<size_t> v;
    for (size_t i = from; i < to; ++i)
        v.push_back(i);
    return v;
}

TEST_F(TableViewTest, OpensAtTheTopWithCellsOnlyForTheVisibleRows) {
    struct Case {
        TableFillOrder order;
        std::vector<size_t> visible;
        size_t topRow;
    };
    // 530 / 96: five whole rows and part of a sixth.
    const Case cases[] = {
        {TableFillOrder::BottomUp, range(44, 50), 49},
        {TableFillOrder::TopDown, range(0, 6), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.order));
        // Sets the counters back to zero, so the six created cells are counted for this fill order
        // alone.
        rows = Rows{};
        Ref<TableView> table = makeTable(c.order);
        EXPECT_EQ(table->visibleRows(), c.visible);
        EXPECT_EQ(rows.created, 6);
        EXPECT_EQ(table->container()->childrenCount(), 6u);
        EXPECT_NEAR(topOf(*table, c.topRow), 730, 1e-3f);
        // Rows follow one another downwards in the fill order's direction.
        size_t next = c.order == TableFillOrder::BottomUp ? c.topRow - 1 : c.topRow + 1;
        EXPECT_NEAR(topOf(*table, next), 730 - 96, 1e-3f);
        expectCellsMatchRows(*table);
        // Takes the table out of the scene before the next order adds its own.
        table->removeFromParent();
    }
}

TEST_F(TableViewTest, ScrolledOutCellsAreReusedForIncomingRows) {
    Ref<TableView> table = makeTable();
    // The smallest offset shows the top, and adding to it moves the content up. Rows 44 to 49 all
    // leave and 34 to 39 come in, so six cells are reused and none is created.
    table->setContentOffset({0, table->minOffsetY() + 960});  // ten rows further down
    EXPECT_EQ(table->visibleRows(), range(34, 40));
    EXPECT_EQ(rows.created, 6);
    EXPECT_EQ(rows.reused, 6);
    expectCellsMatchRows(*table);

    // Half a row further, rows 33 and 39 are both cut by the view's edges. Seven cells are needed
    // at once, which is why a seventh is created.
    table->setContentOffset({0, table->minOffsetY() + 1008});  // part-way: seven rows show
    EXPECT_EQ(table->visibleRows(), range(33, 40));
    expectCellsMatchRows(*table);
    EXPECT_EQ(rows.created, 7);

    table->scrollToBottom();
    EXPECT_EQ(table->visibleRows(), range(0, 6));
    EXPECT_NEAR(table->cellForRow(0)->convertToWorldSpace({0, 0}).y, 200, 1e-3f);
    expectCellsMatchRows(*table);
    EXPECT_LE(rows.created, 7);
    // Only six rows show here although seven cells may exist, so a spare cell must not remain a
    // child of the container.
    EXPECT_EQ(table->container()->childrenCount(), table->visibleRows().size());
}

TEST_F(TableViewTest, DraggingPastAnEndIsBoundedAndSpringsBack) {
    Ref<TableView> table = makeTable();
    float top = table->minOffsetY();
    ASSERT_EQ(table->contentOffset().y, top);

    // Within the range the content follows the finger.
    press({300, 400});
    move({300, 500});
    EXPECT_NEAR(table->contentOffset().y, top + 100, 1e-3f);
    // Pulled far down past the top, it stops at the overscroll limit.
    move({300, 500 - 2000});
    EXPECT_NEAR(table->contentOffset().y, top - table->maxOverscroll(), 1e-3f);
    lift({300, -1500});
    // Two seconds of frames let the spring finish. The offset must then equal the end exactly, not
    // just come near it.
    tick(1.0f / 60, 120);
    EXPECT_EQ(table->contentOffset().y, top);
    EXPECT_FALSE(table->isMoving());
    EXPECT_EQ(table->visibleRows(), range(44, 50));
}

TEST_F(TableViewTest, AFlickGlidesAndStopsAtTheEnd) {
    rows.count = 12;  // 1152 high: 622 points of scrolling
    Ref<TableView> table = makeTable();
    press({300, 300});
    // The finger moves 40 points per frame, about 2400 points a second. The ticks between the
    // moves give the drag a duration from which a speed can follow.
    for (int i = 1; i <= 3; ++i) {
        tick(1.0f / 60);
        move({300, 300.0f + 40 * i});
    }
    lift({300, 420});
    float released = table->contentOffset().y;
    // The finger is already up, so these further 20 points can only come from the glide.
    tick(1.0f / 60, 10);
    EXPECT_GT(table->contentOffset().y, released + 20);
    // Five more seconds are ample for the glide to end, and wherever it stops must lie within the
    // scroll range.
    tick(1.0f / 60, 300);
    EXPECT_FALSE(table->isMoving());
    EXPECT_LE(table->contentOffset().y, table->maxOffsetY());
    EXPECT_GE(table->contentOffset().y, table->minOffsetY());
}

TEST_F(TableViewTest, TouchesOutsideTheViewAreNotClaimedAndRowMenusStillWork) {
    Ref<TableView> table = makeTable();
    float top = table->contentOffset().y;
    press({300, 100});  // below the view
    // The finger enters the view here, but the touch began outside it, so the table must still
    // ignore it.
    move({300, 300});
    lift({300, 300});
    EXPECT_EQ(table->contentOffset().y, top);

    // A button inside the top row: the table does not swallow, so the row's menu gets the tap.
    int presses = 0;
    Ref<eng::Node> pic = eng::Node::create();
    pic->setContentSize({80, 60});
    auto button = eng::MenuItem::create(pic, nullptr, [&](eng::MenuItem*) { ++presses; });
    auto menu = eng::Menu::create({button});
    // The row starts at world x 48 and spans y 634 to 730, so the menu at (400, 48) inside it lies
    // at world (448, 682), where the tap goes.
    menu->setPosition(400, 48);
    table->cellForRow(49)->addChild(menu);
    tap({448, 730 - 48});
    EXPECT_EQ(presses, 1);
}

TEST_F(TableViewTest, ReloadWithFewerRowsKeepsTheOffsetInRange) {
    Ref<TableView> table = makeTable();
    table->scrollToBottom();
    // Three rows are 288 high in a view of 530, so row 2, the last one, has its top edge at 730.
    rows.count = 3;  // shorter than the view: kept against its top
    table->reloadData();
    EXPECT_EQ(table->numberOfRows(), 3u);
    EXPECT_EQ(table->visibleRows(), range(0, 3));
    EXPECT_NEAR(topOf(*table, 2), 730, 1e-3f);
    expectCellsMatchRows(*table);

    rows.count = 0;
    table->reloadData();
    EXPECT_TRUE(table->visibleRows().empty());
    EXPECT_EQ(table->container()->childrenCount(), 0u);
    // A table without a data source must report zero rows rather than call through the null
    // pointer.
    table->setDataSource(nullptr);
    EXPECT_EQ(table->numberOfRows(), 0u);
}

}  // namespace
