/*
 * Holds a table of formatted cells in memory and reports what changed to one observer. A cell
 * setter looks up its cell, returns early for a bad index or an equal value, stores the value and
 * passes the position to a note function, which widens a pending range. Outside a batch that range
 * is flushed to the observer at once; inside one it waits for the outermost endUpdate. Changes to
 * the row, column or fixed-row count bypass the pending ranges and call the observer directly,
 * once the grid has its new shape.
 */
#include "platform/CellGrid.h"

#include <algorithm>
#include <utility>

namespace tvo {

namespace {

const Cell& emptyCell()
{
    static const Cell cell;
    return cell;
}

} // namespace

// Widens the range to one span covering both, gaps included: adding 3..3 and then 7..8 gives 3..8.
// An empty range has last at -1, so max simply takes the new end.
void CellGrid::Range::add(int from, int to)
{
    first = empty() ? from : std::min(first, from);
    last = std::max(last, to);
}

CellGrid::CellGrid(int rows, int cols)
{
    // With the columns set first, each row is created at full width with its column's alignment.
    setCols(cols);
    setRows(rows);
}

void CellGrid::setRows(int count)
{
    count = std::max(count, 0);
    const int old = rows();
    if (count == old)
        return;
    if (count < old) {
        rows_.resize(static_cast<std::size_t>(count));
        // The fixed-row count and current row must stay inside the smaller grid; with no rows left
        // both become 0. The top row is not clamped here.
        fixedRows_ = std::min(fixedRows_, count);
        currentRow_ = std::min(currentRow_, std::max(count - 1, 0));
        // Row numbers are those from before the removal: shrinking from 10 rows to 7 reports 7..9.
        if (observer_)
            observer_->gridRowsRemoved(count, old - 1);
        return;
    }
    while (static_cast<int>(rows_.size()) < count) {
        Row row{defaultRowHeight_, {}};
        row.cells.reserve(cols_.size());
        for (int c = 0; c < cols(); ++c)
            row.cells.push_back(defaultCell(c));
        rows_.push_back(std::move(row));
    }
    if (observer_)
        observer_->gridRowsInserted(old, count - 1);
}

int CellGrid::addRow()
{
    setRows(rows() + 1);
    return rows() - 1;
}

void CellGrid::setCols(int count)
{
    count = std::max(count, 0);
    if (count == cols())
        return;
    // Must come before the row loop, because defaultCell reads the alignment of the new columns
    // from here.
    cols_.resize(static_cast<std::size_t>(count));
    for (Row& row : rows_) {
        const int had = static_cast<int>(row.cells.size());
        row.cells.resize(static_cast<std::size_t>(count));
        for (int c = had; c < count; ++c)
            row.cells[static_cast<std::size_t>(c)] = defaultCell(c);
    }
    currentCol_ = std::min(currentCol_, std::max(count - 1, 0));
    if (observer_)
        observer_->gridReset();
}

void CellGrid::setFixedRows(int count)
{
    // The upper bound depends on the present row count, so asking for a header row while the grid
    // is empty leaves the count at 0.
    count = std::clamp(count, 0, std::min(1, rows()));
    if (count == fixedRows_)
        return;
    fixedRows_ = count;
    if (observer_)
        observer_->gridReset();
}

bool CellGrid::validCell(int row, int col) const
{
    return row >= 0 && row < rows() && col >= 0 && col < cols();
}

Cell CellGrid::defaultCell(int col) const
{
    Cell cell;
    cell.font = gridFont_;
    cell.foreColor = gridFore_;
    cell.backColor = gridBack_;
    if (col >= 0 && col < cols())
        cell.alignment = cols_[static_cast<std::size_t>(col)].alignment;
    return cell;
}

// The reference points into the row's storage, so a later change of the row or column count can
// invalidate it.
const Cell& CellGrid::cell(int row, int col) const
{
    if (!validCell(row, col))
        return emptyCell();
    return rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)];
}

Cell* CellGrid::editCell(int row, int col)
{
    if (!validCell(row, col))
        return nullptr;
    return &rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(col)];
}

// Writes one part of a cell; a value equal to the one held changes nothing and tells the
// view nothing, so a refill of unchanged figures costs no repaint.
template <typename T, typename V>
void CellGrid::assign(int row, int col, T Cell::*part, V&& value)
{
    Cell* c = editCell(row, col);
    if (!c || c->*part == value)
        return;
    c->*part = std::forward<V>(value);
    noteCells(row, col, row, col);
}

// The member and the value share the type V, so a caller must pass exactly the member's type: a
// float for the size, not a double.
template <typename V>
void CellGrid::assignFont(int row, int col, V CellFont::*part, V value)
{
    Cell* c = editCell(row, col);
    if (!c || c->font.*part == value)
        return;
    c->font.*part = std::move(value);
    noteCells(row, col, row, col);
}

void CellGrid::setCell(int row, int col, const Cell& value)
{
    Cell* c = editCell(row, col);
    if (!c || *c == value)
        return;
    *c = value;
    noteCells(row, col, row, col);
}

void CellGrid::setText(int row, int col, std::string value) { assign(row, col, &Cell::text, std::move(value)); }

void CellGrid::setFont(int row, int col, const CellFont& value) { assign(row, col, &Cell::font, value); }

void CellGrid::setFontName(int row, int col, std::string value)
{
    assignFont(row, col, &CellFont::name, std::move(value));
}

void CellGrid::setFontSize(int row, int col, float value) { assignFont(row, col, &CellFont::size, value); }

void CellGrid::setBold(int row, int col, bool value) { assignFont(row, col, &CellFont::bold, value); }

void CellGrid::setForeColor(int row, int col, BgrColor value) { assign(row, col, &Cell::foreColor, value); }

void CellGrid::setBackColor(int row, int col, BgrColor value) { assign(row, col, &Cell::backColor, value); }

void CellGrid::setAlignment(int row, int col, CellAlignment value) { assign(row, col, &Cell::alignment, value); }

// Negative numbers become 0, which means no picture.
void CellGrid::setPicture(int row, int col, int number) { assign(row, col, &Cell::picture, std::max(number, 0)); }

void CellGrid::setPictureAlignment(int row, int col, CellAlignment value)
{
    assign(row, col, &Cell::pictureAlignment, value);
}

// Covers the fixed rows too, and reports the whole grid as changed without comparing old and new
// cells.
void CellGrid::clear()
{
    for (Row& row : rows_)
        for (int c = 0; c < cols(); ++c)
            row.cells[static_cast<std::size_t>(c)] = defaultCell(c);
    if (rows() > 0 && cols() > 0)
        noteCells(0, 0, rows() - 1, cols() - 1);
}

// Applies only to rows added later; existing rows keep their height. With 0, new rows start
// hidden.
void CellGrid::setDefaultRowHeight(int pixels)
{
    defaultRowHeight_ = std::max(pixels, 0);
}

int CellGrid::rowHeight(int row) const
{
    if (row < 0 || row >= rows())
        return 0;
    return rows_[static_cast<std::size_t>(row)].height;
}

void CellGrid::setRowHeight(int row, int pixels)
{
    if (row < 0 || row >= rows())
        return;
    int& height = rows_[static_cast<std::size_t>(row)].height;
    // Clamped before the comparison, so a negative height on an already hidden row counts as no
    // change.
    pixels = std::max(pixels, 0);
    if (height == pixels)
        return;
    height = pixels;
    noteRowHeights(row, row);
}

int CellGrid::colWidth(int col) const
{
    if (col < 0 || col >= cols())
        return 0;
    return cols_[static_cast<std::size_t>(col)].width;
}

void CellGrid::setColWidth(int col, int pixels)
{
    if (col < 0 || col >= cols())
        return;
    int& width = cols_[static_cast<std::size_t>(col)].width;
    pixels = std::max(pixels, 0);
    if (width == pixels)
        return;
    width = pixels;
    noteColWidths(col, col);
}

int CellGrid::colData(int col) const
{
    if (col < 0 || col >= cols())
        return 0;
    return cols_[static_cast<std::size_t>(col)].data;
}

void CellGrid::setColData(int col, int value)
{
    if (col >= 0 && col < cols())
        cols_[static_cast<std::size_t>(col)].data = value;
}

CellAlignment CellGrid::colAlignment(int col) const
{
    if (col < 0 || col >= cols())
        return CellAlignment::LeftCenter;
    return cols_[static_cast<std::size_t>(col)].alignment;
}

void CellGrid::setColAlignment(int col, CellAlignment value)
{
    if (col < 0 || col >= cols())
        return;
    cols_[static_cast<std::size_t>(col)].alignment = value;
    // Overwrites alignments set on single cells in the scrolling rows, even when the column's own
    // value is the same as before.
    for (int r = fixedRows_; r < rows(); ++r)
        rows_[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(col)].alignment = value;
    // With only header rows there is nothing to report, and the range would run backwards: one
    // row, one fixed, would give 1..0.
    if (rows() > fixedRows_)
        noteCells(fixedRows_, col, rows() - 1, col);
}

void CellGrid::setBackColorBkg(BgrColor color)
{
    if (color == backColorBkg_)
        return;
    backColorBkg_ = color;
    dirtyBkg_ = true;
    if (!updating())
        flush();
}

// Notifies even when the row is unchanged. There is no upper limit; for a row past the end,
// firstShownRowFrom returns -1.
void CellGrid::setTopRow(int row)
{
    topRow_ = std::max(row, 0);
    dirtyTop_ = true;
    if (!updating())
        flush();
}

// Leaves the dirty flag alone, so a scroll that came from the view is not sent back to it.
void CellGrid::setTopRowFromView(int row)
{
    topRow_ = std::max(row, 0);
}

int CellGrid::firstShownRowFrom(int row) const
{
    for (int r = std::max(row, fixedRows_); r < rows(); ++r)
        if (rowShown(r))
            return r;
    return -1;
}

void CellGrid::setCurrentCell(int row, int col)
{
    if (!validCell(row, col) || row < fixedRows_)
        return;
    currentRow_ = row;
    currentCol_ = col;
}

void CellGrid::mouseDown(MouseButton button, int row, int col)
{
    if (button != MouseButton::Left)
        return;
    // A left press on a header row or outside the cells clears the flag, so its release makes no
    // click.
    pressedOnCell_ = validCell(row, col) && row >= fixedRows_;
    if (pressedOnCell_)
        setCurrentCell(row, col);
}

void CellGrid::mouseUp(MouseButton button)
{
    // The click is decided and the flag cleared before any handler runs, so a handler that feeds
    // in new mouse events cannot alter this one. The release position plays no part.
    const bool click = button == MouseButton::Left && pressedOnCell_;
    if (button == MouseButton::Left)
        pressedOnCell_ = false;
    if (onMouseUp_)
        onMouseUp_(button);
    if (click && onClick_)
        onClick_();
}

void CellGrid::beginUpdate()
{
    if (batchDepth_++ == 0 && observer_)
        observer_->gridUpdateBegun();
}

void CellGrid::endUpdate()
{
    // A surplus end is ignored, which keeps the depth from going negative.
    if (batchDepth_ == 0)
        return;
    // The depth reaches 0 before the flush, so a change the observer makes during its callbacks is
    // reported at once instead of waiting for another batch.
    if (--batchDepth_ == 0) {
        flush();
        if (observer_)
            observer_->gridUpdateEnded();
    }
}

// Rows and columns merge separately, so the result is a bounding rectangle: changes at (1, 1) and
// (5, 3) are reported as rows 1..5, columns 1..3, including untouched cells between them.
void CellGrid::noteCells(int top, int left, int bottom, int right)
{
    dirtyRows_.add(top, bottom);
    dirtyCols_.add(left, right);
    if (!updating())
        flush();
}

void CellGrid::noteRowHeights(int first, int last)
{
    dirtyHeights_.add(first, last);
    if (!updating())
        flush();
}

void CellGrid::noteColWidths(int first, int last)
{
    dirtyWidths_.add(first, last);
    if (!updating())
        flush();
}

// Hands the merged changes to the observer, clipped to the grid as it is now (rows may
// have been removed since a change was noted). The scroll position goes last, so the
// view places it with the new sizes.
void CellGrid::flush()
{
    // The pending state is moved into locals and reset before any callback, so changes made by the
    // observer start fresh ranges and nothing is reported twice. Without an observer the changes
    // are dropped, not kept for a later one.
    const Range cellsRows = std::exchange(dirtyRows_, {});
    const Range cellsCols = std::exchange(dirtyCols_, {});
    const Range heights = std::exchange(dirtyHeights_, {});
    const Range widths = std::exchange(dirtyWidths_, {});
    const bool bkg = std::exchange(dirtyBkg_, false);
    const bool top = std::exchange(dirtyTop_, false);
    if (!observer_)
        return;
    const int lastRow = rows() - 1;
    const int lastCol = cols() - 1;
    if (!widths.empty() && widths.first <= lastCol)
        observer_->gridColWidthsChanged(widths.first, std::min(widths.last, lastCol));
    if (!heights.empty() && heights.first <= lastRow)
        observer_->gridRowHeightsChanged(heights.first, std::min(heights.last, lastRow));
    // Clipping example: rows 2..9 were noted and the grid then shrank to 5 rows, so 2..4 is
    // reported; a range starting at row 5 or beyond is skipped.
    if (!cellsRows.empty() && cellsRows.first <= lastRow && cellsCols.first <= lastCol)
        observer_->gridCellsChanged(cellsRows.first, cellsCols.first, std::min(cellsRows.last, lastRow),
                                std::min(cellsCols.last, lastCol));
    if (bkg)
        observer_->gridBackColorBkgChanged();
    if (top)
        observer_->gridTopRowChanged();
}

} // namespace tvo
