/*
 * Pins down how a cell grid stores its contents and layout, and what it tells an observer and its
 * mouse handlers. The tests change a grid through its setters, then read it back or compare the
 * text lines a recording observer has collected. Those comparisons are exact, so they fix the
 * order and number of notifications as well as their ranges. Changes are reported at once outside
 * a batch; inside one, cell, height and top row changes wait for the outermost end, while added
 * and removed rows are reported immediately.
 */
#include "platform/CellGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tvo {
namespace {

// Records what a view would be told, one line per notification.
class RecordingObserver : public CellGridObserver {
public:
    // Lines in order of arrival. Tests clear it between steps to look at later notifications
    // alone.
    std::vector<std::string> calls;

    void gridReset() override { calls.push_back("reset"); }
    void gridRowsInserted(int a, int b) override { add("inserted", a, b); }
    void gridRowsRemoved(int a, int b) override { add("removed", a, b); }
    // Top, left, bottom, right, with both corners included: a change to the single cell 1,1 is
    // recorded as "cells 1,1-1,1".
    void gridCellsChanged(int t, int l, int b, int r) override
    {
        calls.push_back("cells " + std::to_string(t) + "," + std::to_string(l) + "-" +
                        std::to_string(b) + "," + std::to_string(r));
    }
    void gridRowHeightsChanged(int a, int b) override { add("heights", a, b); }
    void gridColWidthsChanged(int a, int b) override { add("widths", a, b); }
    void gridBackColorBkgChanged() override { calls.push_back("bkg"); }
    void gridTopRowChanged() override { calls.push_back("top"); }
    void gridUpdateBegun() override { calls.push_back("begin"); }
    void gridUpdateEnded() override { calls.push_back("end"); }

private:
    // Writes a kind and an inclusive range, so one row added at index 4 reads "inserted 4-4".
    void add(const char* what, int a, int b)
    {
        calls.push_back(std::string(what) + " " + std::to_string(a) + "-" + std::to_string(b));
    }
};

// Returns a new but equal cell on each call, so a test can store one and compare the grid with
// another.
Cell formattedCell()
{
    Cell cell;
    cell.text = "Round 3";
    cell.font = {"Futura XBlkCn BT", 10.0f, true};
    cell.foreColor = 0x0000FF;
    cell.backColor = 0x00FFFF;
    cell.alignment = CellAlignment::CenterBottom;
    cell.picture = 42;
    cell.pictureAlignment = CellAlignment::CenterCenter;
    return cell;
}

TEST(CellGrid, HiddenRowsAndColumnsKeepTheirCells)
{
    CellGrid grid(3, 4);
    grid.setCell(1, 3, formattedCell());
    // A size of 0 is what hides a row or column. The cell must still be readable while hidden and
    // unchanged once the sizes are restored.
    grid.setRowHeight(1, 0);
    grid.setColWidth(3, 0);
    EXPECT_FALSE(grid.rowShown(1));
    EXPECT_EQ(grid.cell(1, 3), formattedCell());

    grid.setRowHeight(1, 16);
    grid.setColWidth(3, 30);
    EXPECT_TRUE(grid.rowShown(1));
    EXPECT_EQ(grid.colWidth(3), 30);
    EXPECT_EQ(grid.cell(1, 3), formattedCell());
}

TEST(CellGrid, ClearResetsCellsToTheGridDefaultsAndKeepsTheLayout)
{
    CellGrid grid(2, 3);
    grid.setGridFont({"Arial", 9.0f, true});
    grid.setGridForeColor(0x000001);
    grid.setColAlignment(1, CellAlignment::CenterCenter);
    grid.setColData(2, 30);
    grid.setColWidth(2, 30);
    grid.setRowHeight(1, 2);
    // The stored cell brings its own font, colour and alignment, which differ from the grid and
    // column settings above. The checks after clear() can therefore tell a real reset from values
    // left in place.
    grid.setCell(1, 1, formattedCell());

    grid.clear();

    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cols(), 3);
    EXPECT_EQ(grid.rowHeight(1), 2);
    EXPECT_EQ(grid.colWidth(2), 30);
    EXPECT_EQ(grid.colData(2), 30);
    const Cell& cell = grid.cell(1, 1);
    EXPECT_EQ(cell.text, "");
    EXPECT_EQ(cell.picture, 0);
    EXPECT_EQ(cell.font, (CellFont{"Arial", 9.0f, true}));
    EXPECT_EQ(cell.foreColor, 0x000001u);
    // The alignment comes back from column 1, not from a grid-wide default, so clear() has to keep
    // the column setting.
    EXPECT_EQ(cell.alignment, CellAlignment::CenterCenter);
}

TEST(CellGrid, NewRowsTakeDefaultsAndShrinkingDropsRows)
{
    CellGrid grid(0, 2);
    // Set before any row exists, because the rows added next are expected to pick up this height
    // and the column alignment.
    grid.setDefaultRowHeight(17);
    grid.setColAlignment(0, CellAlignment::CenterCenter);
    EXPECT_EQ(grid.addRow(), 0);
    EXPECT_EQ(grid.addRow(), 1);
    EXPECT_EQ(grid.rowHeight(1), 17);
    EXPECT_EQ(grid.cell(1, 0).alignment, CellAlignment::CenterCenter);
    EXPECT_EQ(grid.cell(1, 1).alignment, CellAlignment::LeftCenter);

    // The grid shrinks past this cell and grows again. Row 1 must return empty, so the old text
    // may not survive in storage.
    grid.setText(1, 1, "gone");
    grid.setCurrentCell(1, 1);
    grid.setRows(1);
    EXPECT_EQ(grid.currentRow(), 0) << "the current cell stays inside the grid";
    grid.setRows(2);
    EXPECT_EQ(grid.text(1, 1), "");

    grid.setCols(3);
    EXPECT_EQ(grid.cell(0, 2).font, grid.gridFont());
}

TEST(CellGrid, FixedRowKeepsItsAlignmentWhenAColumnIsAligned)
{
    CellGrid grid(3, 2);
    grid.setFixedRows(1);
    // The heading cell gets its own alignment first; aligning the column afterwards must change
    // only the rows below the fixed one.
    grid.setAlignment(0, 1, CellAlignment::CenterBottom);
    grid.setColAlignment(1, CellAlignment::LeftCenter);
    EXPECT_EQ(grid.cell(0, 1).alignment, CellAlignment::CenterBottom);
    EXPECT_EQ(grid.cell(2, 1).alignment, CellAlignment::LeftCenter);

    // Five fixed rows do not fit a grid of three. The request is dropped and the count stays 1; it
    // is not cut down to 3.
    grid.setFixedRows(5);
    EXPECT_EQ(grid.fixedRows(), 1);
    grid.setRows(0);
    EXPECT_EQ(grid.fixedRows(), 0);
}

TEST(CellGrid, IndexesOutsideTheGridAreIgnored)
{
    CellGrid grid(2, 2);
    // With two rows and two columns the valid indexes are 0 and 1. Setters outside them do
    // nothing, and getters answer with an empty text, 0 or a default cell.
    grid.setText(2, 0, "x");
    grid.setText(0, -1, "x");
    grid.setRowHeight(-1, 5);
    grid.setColWidth(9, 5);
    grid.setColData(9, 5);
    EXPECT_EQ(grid.text(5, 5), "");
    EXPECT_EQ(grid.rowHeight(7), 0);
    EXPECT_EQ(grid.colData(9), 0);
    EXPECT_EQ(grid.cell(-1, 0), Cell{});
    grid.setCurrentCell(4, 0);
    EXPECT_EQ(grid.currentRow(), 0);
}

TEST(CellGrid, FirstShownRowSkipsHiddenAndFixedRows)
{
    CellGrid grid(6, 1);
    grid.setFixedRows(1);
    // Row 0 is fixed and rows 2, 3 and 5 are hidden, which leaves rows 1 and 4 to be found.
    grid.setRowHeight(2, 0);
    grid.setRowHeight(3, 0);
    grid.setRowHeight(5, 0);
    struct Case { int asked, shown; };
    // The search runs downwards from the row asked for: 2 passes hidden row 3 and gives 4, while 5
    // finds nothing below and gives -1. Requests above the first unfixed row, such as -3, start at
    // row 1.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 4}, Case{3, 4}, Case{4, 4}, Case{5, -1},
                         Case{9, -1}, Case{-3, 1}})
        EXPECT_EQ(grid.firstShownRowFrom(c.asked), c.shown) << c.asked;
}

TEST(CellGrid, BatchMergesChangesIntoOneNotificationAtTheEnd)
{
    CellGrid grid(4, 4);
    RecordingObserver seen;
    grid.setObserver(&seen);

    // Batches nest. Only the outermost pair is reported, so the second call adds no "begin".
    grid.beginUpdate();
    grid.beginUpdate();
    grid.setText(1, 2, "a");
    grid.setBold(3, 0, true);
    grid.setRowHeight(2, 0);
    grid.setRowHeight(0, 2);
    grid.setTopRow(2);
    const int added = grid.addRow();  // structure changes are told at once
    grid.setText(added, 1, "b");
    grid.endUpdate();
    // The first end only closes the inner batch, so the cell, height and top row changes are still
    // held back.
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"begin", "inserted 4-4"}));

    grid.endUpdate();
    // Each kind is merged into the smallest range that covers it. Cells 1,2 and 3,0 and 4,1 give
    // 1,0-4,2, and heights 2 and 0 give 0-2, although row 1 kept its height.
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"begin", "inserted 4-4", "heights 0-2",
                                                    "cells 1,0-4,2", "top", "end"}));

    seen.calls.clear();
    grid.setText(0, 0, "now");
    grid.endUpdate();  // unbalanced end does nothing
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"cells 0,0-0,0"}));
}

TEST(CellGrid, SettingTheValueHeldTellsTheViewNothing)
{
    CellGrid grid(2, 2);
    grid.setCell(1, 1, formattedCell());
    // Attached after the cell is filled, so that first change is not recorded.
    RecordingObserver seen;
    grid.setObserver(&seen);
    const Cell held = formattedCell();
    grid.setCell(1, 1, held);
    grid.setText(1, 1, held.text);
    grid.setFont(1, 1, held.font);
    grid.setFontName(1, 1, held.font.name);
    grid.setFontSize(1, 1, held.font.size);
    grid.setBold(1, 1, held.font.bold);
    grid.setForeColor(1, 1, held.foreColor);
    grid.setBackColor(1, 1, held.backColor);
    grid.setAlignment(1, 1, held.alignment);
    grid.setPicture(1, 1, held.picture);
    grid.setPictureAlignment(1, 1, held.pictureAlignment);
    EXPECT_TRUE(seen.calls.empty());

    // Three calls but two notifications: the size changes, then -4 turns picture 42 into 0, and
    // the last call sets the 0 already held.
    grid.setFontSize(1, 1, 8.25f);
    grid.setPicture(1, 1, -4);  // read as no picture
    grid.setPicture(1, 1, 0);
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"cells 1,1-1,1", "cells 1,1-1,1"}));
    EXPECT_EQ(grid.cell(1, 1).picture, 0);
}

TEST(CellGrid, BatchClipsChangesToRowsThatStillExist)
{
    CellGrid grid(5, 2);
    RecordingObserver seen;
    grid.setObserver(&seen);
    grid.beginUpdate();
    // The pending cell range grows to 1,0-4,1 before rows 3 and 4 go. Clipping leaves 1,0-2,1;
    // column 1 stays in it because the merged range, not the single cells, is cut. The height
    // change concerned row 4 alone and vanishes entirely.
    grid.setText(4, 1, "x");
    grid.setRowHeight(4, 0);
    grid.setText(1, 0, "y");
    grid.setRows(3);
    grid.endUpdate();
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"begin", "removed 3-4", "cells 1,0-2,1", "end"}));
}

TEST(CellGrid, LeftReleaseAfterAPressOnACellClicks)
{
    CellGrid grid(4, 3);
    grid.setFixedRows(1);
    std::vector<std::string> events;
    // Records the current cell as the handler sees it, which shows that the cell has already moved
    // when the click arrives.
    grid.setClickHandler([&] {
        events.push_back("click " + std::to_string(grid.currentRow()) + "," +
                         std::to_string(grid.currentCol()));
    });
    grid.setMouseUpHandler([&](MouseButton b) { events.push_back("up " + std::to_string(int(b))); });

    grid.mouseDown(MouseButton::Left, 2, 1);
    grid.mouseUp(MouseButton::Left);
    grid.mouseDown(MouseButton::Right, 3, 2);  // moves nothing, clicks nothing
    grid.mouseUp(MouseButton::Right);
    grid.mouseDown(MouseButton::Left, -1, -1);  // outside the cells
    grid.mouseUp(MouseButton::Left);
    grid.mouseDown(MouseButton::Left, 0, 0);    // the fixed row is no current cell
    grid.mouseUp(MouseButton::Left);

    // Every release reports "up", with 1 for the left button and 2 for the right, and it comes
    // before the click. Only the first press, on an ordinary cell with the left button, yields a
    // click; the others leave the current cell at 2,1.
    EXPECT_EQ(events, (std::vector<std::string>{"up 1", "click 2,1", "up 2", "up 1", "up 1"}));
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.currentCol(), 1);
}

} // namespace
} // namespace tvo
