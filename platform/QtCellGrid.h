#pragma once

#include "platform/CellGrid.h"
#include "platform/QtCellGridModel.h"

#include <QElapsedTimer>
#include <QTableView>
#include <QTimer>

namespace tvo {

// Shows a CellGrid in a table view and forwards the mouse to it. Row heights and column
// widths are exact down to 0 pixels (0 hides the row or column, which keeps its cells);
// the fixed row is the header; the view follows the grid's top row. Nothing is editable
// or selectable, and the view takes no keyboard focus, so the window's keys keep working.
// The grid must outlive the view.
class QtCellGrid : public QTableView, private CellGridObserver {
    Q_OBJECT
public:
    explicit QtCellGrid(CellGrid& grid, QWidget* parent = nullptr);
    ~QtCellGrid() override;

    CellGrid& grid() { return grid_; }
    QtCellGridModel& adapter() { return *adapter_; }

    // Where cell pictures come from; numbers start at 1.
    void setPictureSource(PictureSource source);

    // Repaints after the grid's batches at most once per this many milliseconds (0, the
    // default: after every batch), so a burst of log rows costs a few paints, not one each;
    // the last batch of a burst is shown when the interval is up.
    void setRepaintInterval(int milliseconds) { repaintInterval_ = milliseconds; }

    // The grid row shown at the top of the view, -1 when there is none. The view follows
    // the grid's top row before it next paints; asking here follows it at once.
    int shownTopRow();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Mouse buttons on the header are buttons on the fixed row.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gridReset() override;
    void gridRowsInserted(int first, int last) override;
    void gridRowsRemoved(int first, int last) override;
    void gridCellsChanged(int top, int left, int bottom, int right) override;
    void gridRowHeightsChanged(int first, int last) override;
    void gridColWidthsChanged(int first, int last) override;
    void gridBackColorBkgChanged() override;
    void gridTopRowChanged() override;
    void gridUpdateBegun() override;
    void gridUpdateEnded() override;

    void applyRowHeights(int first, int last);
    void applyColWidths(int first, int last);
    void applyHeader();
    void scrollToTopRow();
    void applyTopRow(bool now);
    void userScrolled();
    void showUpdates();

    CellGrid& grid_;
    QtCellGridModel* adapter_;
    bool scrollPending_ = false;
    int repaintInterval_ = 0;
    QTimer* repaintTimer_;
    QElapsedTimer sinceRepaint_;
};

} // namespace tvo
