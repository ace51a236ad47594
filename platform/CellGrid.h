#pragma once

#include "platform/MouseButton.h"
#include "platform/Units.h"

#include <functional>
#include <string>
#include <vector>

namespace tvo {

// Placement of a cell's text or picture inside the cell.
enum class CellAlignment {
    LeftTop,
    LeftCenter,
    LeftBottom,
    CenterTop,
    CenterCenter,
    CenterBottom,
    RightTop,
    RightCenter,
    RightBottom,
};

// Font sizes are in points as the grids state them (8.25, 9, 10); the view turns them
// into pixel sizes at 96 dpi so that text fits the fixed row heights on any screen.
struct CellFont {
    std::string name = "Arial";
    float size = 8.25f;
    bool bold = false;

    bool operator==(const CellFont&) const = default;
};

struct Cell {
    std::string text;
    CellFont font;
    BgrColor foreColor = 0x000000;
    BgrColor backColor = 0xFFFFFF;
    CellAlignment alignment = CellAlignment::LeftCenter;
    int picture = 0; // number in the view's picture list, 0 = none
    CellAlignment pictureAlignment = CellAlignment::CenterCenter;

    bool operator==(const Cell&) const = default;
};

// The grey of the desktop's application workspace, used behind the cells of the info grids.
inline constexpr BgrColor ApplicationWorkspaceColor = 0xABABAB;

// What a view of a CellGrid is told. Structure changes (rows inserted or removed, reset)
// arrive at once; cell, size and scroll changes made inside a batch arrive merged at its end.
class CellGridObserver {
public:
    virtual ~CellGridObserver() = default;
    virtual void gridReset() = 0; // column or fixed-row count changed
    virtual void gridRowsInserted(int first, int last) = 0;
    virtual void gridRowsRemoved(int first, int last) = 0;
    virtual void gridCellsChanged(int top, int left, int bottom, int right) = 0;
    virtual void gridRowHeightsChanged(int first, int last) = 0;
    virtual void gridColWidthsChanged(int first, int last) = 0;
    virtual void gridBackColorBkgChanged() = 0;
    virtual void gridTopRowChanged() = 0;
    virtual void gridUpdateBegun() = 0; // outermost beginUpdate
    virtual void gridUpdateEnded() = 0; // after the merged changes
};

// A grid of formatted cells with the vocabulary of the game's info grids: rows and columns,
// fixed header rows, per-cell text, font, colours, alignment and picture, row heights
// (0 hides a row and keeps its cells), column widths (0 hides a column) with an integer
// of the caller's own per column, the first shown row, the current cell and mouse events.
// It holds no widget: the game's logic works on it and a view shows it.
//
// Row and column numbers that lie outside the grid are ignored by setters and read as a
// default cell, so a bad index from a file skips the one action and nothing else. A setter
// given the value already held changes nothing and tells the view nothing.
class CellGrid {
public:
    using ClickHandler = std::function<void()>;
    using MouseUpHandler = std::function<void(MouseButton)>;

    CellGrid(int rows = 0, int cols = 0);

    // Size. New cells take the grid's font and colours and their column's alignment.
    int rows() const { return static_cast<int>(rows_.size()); }
    int cols() const { return static_cast<int>(cols_.size()); }
    int fixedRows() const { return fixedRows_; }
    void setRows(int count);
    void setCols(int count);
    void setFixedRows(int count);  // 0 or 1, at most the row count
    int addRow();                  // appends one row, returns its number

    // Cells.
    const Cell& cell(int row, int col) const;
    const std::string& text(int row, int col) const { return cell(row, col).text; }
    void setCell(int row, int col, const Cell& value);
    void setText(int row, int col, std::string value);
    void setFont(int row, int col, const CellFont& value);
    void setFontName(int row, int col, std::string value);
    void setFontSize(int row, int col, float value);
    void setBold(int row, int col, bool value);
    void setForeColor(int row, int col, BgrColor value);
    void setBackColor(int row, int col, BgrColor value);
    void setAlignment(int row, int col, CellAlignment value);
    void setPicture(int row, int col, int number);
    void setPictureAlignment(int row, int col, CellAlignment value);

    // Empties every cell back to the grid's defaults; counts, sizes and column data stay.
    void clear();

    // Defaults for cells created or cleared from now on.
    const CellFont& gridFont() const { return gridFont_; }
    void setGridFont(const CellFont& font) { gridFont_ = font; }
    BgrColor gridForeColor() const { return gridFore_; }
    BgrColor gridBackColor() const { return gridBack_; }
    void setGridForeColor(BgrColor color) { gridFore_ = color; }
    void setGridBackColor(BgrColor color) { gridBack_ = color; }
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int pixels);

    // Rows: height in pixels, 0 hides the row.
    int rowHeight(int row) const;
    void setRowHeight(int row, int pixels);
    bool rowShown(int row) const { return rowHeight(row) > 0; }

    // Columns: width in pixels (0 hides the column), the caller's integer, the alignment
    // that the column's scrolling cells take (fixed rows keep their own).
    int colWidth(int col) const;
    void setColWidth(int col, int pixels);
    int colData(int col) const;
    void setColData(int col, int value);
    CellAlignment colAlignment(int col) const;
    void setColAlignment(int col, CellAlignment value);

    // The colour shown outside the cells.
    BgrColor backColorBkg() const { return backColorBkg_; }
    void setBackColorBkg(BgrColor color);

    // The first scrolling row asked to be at the top of the view. Hidden rows cannot be at
    // the top: the view shows firstShownRowFrom(topRow()) there.
    int topRow() const { return topRow_; }
    void setTopRow(int row);
    // The row the user scrolled the view to; nothing is told back to the view.
    void setTopRowFromView(int row);
    int firstShownRowFrom(int row) const;  // -1 when no scrolling row from there is shown

    // The width in pixels the grid has on screen for cells and scroll bar, so that logic can
    // lay out columns to fit. A view reports its current width through the source, also
    // while it is hidden; without a source the width is the one last set.
    using WidthSource = std::function<int()>;
    int width() const { return widthSource_ ? widthSource_() : width_; }
    void setWidth(int pixels) { width_ = pixels; }
    void setWidthSource(WidthSource source) { widthSource_ = std::move(source); }

    // The current cell; a left button press on a cell moves it.
    int currentRow() const { return currentRow_; }
    int currentCol() const { return currentCol_; }
    void setCurrentCell(int row, int col);

    // Mouse input as the view reports it: a press on a cell, then the release. The release
    // runs the mouse-up handler, and then for the left button after a press on a cell the
    // click handler.
    void mouseDown(MouseButton button, int row, int col);
    void mouseUp(MouseButton button);
    void setClickHandler(ClickHandler handler) { onClick_ = std::move(handler); }
    void setMouseUpHandler(MouseUpHandler handler) { onMouseUp_ = std::move(handler); }

    // Batch update: changes between the outermost begin and end reach the view merged, so a
    // fill of many cells redraws once. Brackets nest.
    void beginUpdate();
    void endUpdate();
    bool updating() const { return batchDepth_ > 0; }

    void setObserver(CellGridObserver* observer) { observer_ = observer; }

private:
    struct Row {
        int height;
        std::vector<Cell> cells;
    };
    struct Column {
        int width = 64;
        int data = 0;
        CellAlignment alignment = CellAlignment::LeftCenter;
    };
    struct Range {
        int first = -1;
        int last = -1;
        void add(int from, int to);
        bool empty() const { return first < 0; }
    };

    bool validCell(int row, int col) const;
    Cell defaultCell(int col) const;
    Cell* editCell(int row, int col);
    template <typename T, typename V>
    void assign(int row, int col, T Cell::*part, V&& value);
    template <typename V>
    void assignFont(int row, int col, V CellFont::*part, V value);
    void noteCells(int top, int left, int bottom, int right);
    void noteRowHeights(int first, int last);
    void noteColWidths(int first, int last);
    void flush();

    std::vector<Row> rows_;
    std::vector<Column> cols_;
    int fixedRows_ = 0;
    CellFont gridFont_;
    BgrColor gridFore_ = 0x000000;
    BgrColor gridBack_ = 0xFFFFFF;
    int defaultRowHeight_ = 16;
    BgrColor backColorBkg_ = 0x808080;
    int topRow_ = 0;
    int width_ = 0;
    WidthSource widthSource_;
    int currentRow_ = 0;
    int currentCol_ = 0;
    bool pressedOnCell_ = false;
    ClickHandler onClick_;
    MouseUpHandler onMouseUp_;
    CellGridObserver* observer_ = nullptr;

    int batchDepth_ = 0;
    Range dirtyRows_, dirtyCols_;      // cell rectangle changed in the batch
    Range dirtyHeights_, dirtyWidths_;
    bool dirtyBkg_ = false;
    bool dirtyTop_ = false;
};

} // namespace tvo
