/*
 * Lays out the starting grid and the standings: sizes, colours, fonts, headers and position
 * numbers. Each of the two format functions first wipes its grid through resetGrid, so names and
 * figures have to be filled in again afterwards. formatCurrStandGrid sets real widths for columns
 * 0 to 2 and stores those of 3 to 14 as column data. RefreshCurrStandGrid must follow to turn that
 * data into widths, and can then be repeated alone when the Options boxes or the grid's width
 * change.
 */
#include "game/log/InfoGridLayout.h"

#include <algorithm>
#include <string>

namespace tvo {

namespace {

constexpr int CarRowHeight = 17;
constexpr int SpeedCol = 7;

struct StandColumn {
    int width;
    const char* header;
};

// Columns 0 to 14; the last column fills the rest of the grid.
constexpr std::array<StandColumn, CurrStandColCount - 1> StandColumns{{
    {10, ""}, {18, ""}, {140, "Driver"}, {30, "Tire\nType"}, {30, "Lap"}, {40, "Gap"}, {70, "Status"},
    {50, "Speed\n(Mph)"}, {50, "Avg\nSpeed"}, {30, "Lap\nLen"}, {40, "Spaces\n/Rnd"}, {25, "Strt\nPos"},
    {25, "Last\nRnd"}, {30, "Rnds\nLed"}, {25, "Psbl\nClsn"},
}};

void numberCell(CellGrid& grid, int row, int col, int number)
{
    grid.setBackColor(row, col, InfoGridColor::Number);
    grid.setForeColor(row, col, InfoGridColor::NumberText);
    grid.setFont(row, col, {"Futura XBlkCn BT", 10.0f, false});
    grid.setText(row, col, std::to_string(number));
}

// Clears the grid to black cells with white text in this font, on the workspace grey.
void resetGrid(CellGrid& grid, int cols, int rows, const CellFont& font)
{
    grid.setGridFont(font);
    grid.setGridForeColor(InfoGridColor::Text);
    grid.setGridBackColor(InfoGridColor::Cell);
    grid.setCols(cols);
    grid.setRows(rows);
    grid.clear();
    grid.setBackColorBkg(ApplicationWorkspaceColor);
}

void formatStandHeader(CellGrid& grid, bool metric)
{
    grid.setFixedRows(1);
    grid.setRowHeight(0, 30);
    for (int c = 0; c < CurrStandColCount; ++c) {
        grid.setFont(0, c, {"Futura Bk BT", 8.25f, false});
        grid.setBackColor(0, c, InfoGridColor::Header);
        grid.setForeColor(0, c, InfoGridColor::HeaderText);
        grid.setAlignment(0, c, CellAlignment::CenterBottom);
        if (c < static_cast<int>(StandColumns.size()))
            grid.setText(0, c, StandColumns[static_cast<std::size_t>(c)].header);
    }
    // Has to come after the loop, which has just written the "(Mph)" header from the table; for
    // metric that text is replaced here.
    setSpeedHeader(grid, metric);
}

// Counting from 0, car i has its separator in row 2 * i + 1 and its own row below that. Three cars
// use separators 1, 3, 5 and 7 and car rows 2, 4 and 6, which together with header row 0 fill the
// 2 * cars + 2 rows made by formatCurrStandGrid.
void formatStandRows(CellGrid& grid, int cars)
{
    for (int i = 0; i < cars; ++i) {
        const int separator = 2 * i + 1;
        grid.setRowHeight(separator, 2);
        for (int c = 0; c < CurrStandColCount; ++c)
            grid.setBackColor(separator, c, InfoGridColor::Separator);
        grid.setRowHeight(separator + 1, CarRowHeight);
        numberCell(grid, separator + 1, 1, i + 1);
    }
    grid.setRowHeight(2 * cars + 1, 2);
    for (int c = 0; c < CurrStandColCount; ++c)
        grid.setBackColor(2 * cars + 1, c, InfoGridColor::Separator);
}

} // namespace

void formatStartGridGrid(CellGrid& grid, int cars, int scrollBarWidth)
{
    grid.beginUpdate();
    resetGrid(grid, StartGridColCount, cars + 2, {"Arial", 9.0f, true});
    grid.setColWidth(0, StartGridSpacerWidth);
    grid.setColWidth(1, StartGridNumberWidth);
    // The two name columns share what the fixed columns and the scroll bar leave. A width of 301
    // with a 17-pixel bar gives (301 - 10 - 36 - 17) / 2 = 119 for each; a grid that is too narrow
    // gives 0 instead of a negative width.
    const int names = std::max(
        roundToInt((grid.width() - StartGridSpacerWidth - 2 * StartGridNumberWidth - scrollBarWidth) / 2.0), 0);
    grid.setColWidth(2, names);
    grid.setColWidth(3, StartGridNumberWidth);
    grid.setColWidth(4, names);
    grid.setColAlignment(1, CellAlignment::CenterCenter);
    grid.setColAlignment(3, CellAlignment::CenterCenter);
    grid.setRowHeight(0, 10);
    for (int place = 1; place <= cars; ++place) {
        grid.setRowHeight(place, CarRowHeight);
        numberCell(grid, place, place % 2 == 1 ? 1 : 3, place);
    }
    grid.setRowHeight(cars + 1, grid.defaultRowHeight());
    grid.endUpdate();
}

void formatCurrStandGrid(CellGrid& grid, int cars, bool metric)
{
    grid.beginUpdate();
    resetGrid(grid, CurrStandColCount, 2 * cars + 2, {"Arial", 8.25f, false});
    for (int c = 0; c < 3; ++c)
        grid.setColWidth(c, StandColumns[static_cast<std::size_t>(c)].width);
    for (int c = 3; c < static_cast<int>(StandColumns.size()); ++c)
        grid.setColData(c, StandColumns[static_cast<std::size_t>(c)].width);
    formatStandHeader(grid, metric);
    formatStandRows(grid, cars);
    grid.setColAlignment(1, CellAlignment::CenterCenter);
    for (int c : {3, 4, 6})
        grid.setColAlignment(c, CellAlignment::CenterBottom);
    grid.endUpdate();
}

void setSpeedHeader(CellGrid& grid, bool metric) { grid.setText(0, SpeedCol, metric ? "Speed\n(Km/H)" : "Speed\n(Mph)"); }

void RefreshCurrStandGrid(CellGrid& grid, const std::array<int, CurrStandOptionCount>& boxes)
{
    grid.beginUpdate();
    int used = grid.colWidth(0) + grid.colWidth(1) + grid.colWidth(2);
    for (int k = 0; k < CurrStandOptionCount; ++k) {
        const int col = 3 + k;
        const bool shown = boxes[static_cast<std::size_t>(k)] == 1;
        // Hiding a column sets its width to 0 but leaves its column data alone, so checking the
        // box again brings back the same width.
        grid.setColWidth(col, shown ? grid.colData(col) : 0);
        used += grid.colWidth(col);
    }
    const int width = grid.width();
    // With all boxes checked the table's widths add up to 613, so a 700-pixel grid leaves 700 -
    // 613 - 1 = 86 for the last column. When nothing is left it closes to 0.
    grid.setColWidth(CurrStandColCount - 1, width > used ? width - used - 1 : 0);
    grid.endUpdate();
}

} // namespace tvo
