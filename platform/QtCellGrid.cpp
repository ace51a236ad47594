#include "platform/QtCellGrid.h"

#include "platform/QtCellGridDelegate.h"
#include "platform/QtColor.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace tvo {

namespace {

// Sections keep exactly the sizes the grid gives them, down to 0 pixels.
void fixSections(QHeaderView* header)
{
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
}

MouseButton toMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::Left;
    }
}

bool reported(Qt::MouseButton button)
{
    return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
}

} // namespace

QtCellGrid::QtCellGrid(CellGrid& grid, QWidget* parent)
    : QTableView(parent)
    , grid_(grid)
    , adapter_(new QtCellGridModel(grid, this))
    , repaintTimer_(new QTimer(this))
{
    repaintTimer_->setSingleShot(true);
    connect(repaintTimer_, &QTimer::timeout, this, &QtCellGrid::showUpdates);
    setModel(adapter_);
    setItemDelegate(new QtCellGridDelegate(this));
    fixSections(horizontalHeader());
    fixSections(verticalHeader());
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(grid.defaultRowHeight());
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    horizontalHeader()->viewport()->installEventFilter(this);
    // The grid keeps the row the user scrolled to as its top row, once the slider has moved.
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, &QtCellGrid::userScrolled,
            Qt::QueuedConnection);
    grid_.setObserver(this);
    grid_.setWidthSource([this] { return width() - 2 * frameWidth(); });
    gridReset();
    gridBackColorBkgChanged();
}

QtCellGrid::~QtCellGrid()
{
    grid_.setObserver(nullptr);
    grid_.setWidthSource(nullptr);
}

void QtCellGrid::setPictureSource(PictureSource source)
{
    adapter_->setPictureSource(std::move(source));
    viewport()->update();
}

int QtCellGrid::shownTopRow()
{
    applyTopRow(true);
    const int row = rowAt(0);
    return row < 0 ? -1 : adapter_->gridRow(row);
}

void QtCellGrid::mousePressEvent(QMouseEvent* event)
{
    if (!reported(event->button()))
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    const int row = index.isValid() ? adapter_->gridRow(index.row()) : -1;
    grid_.mouseDown(toMouseButton(event->button()), row, index.isValid() ? index.column() : -1);
    event->accept();
}

void QtCellGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (!reported(event->button()))
        return;
    event->accept();
    grid_.mouseUp(toMouseButton(event->button()));
}

// Dragging selects nothing.
void QtCellGrid::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

// The second press of a double click counts as a press of its own.
void QtCellGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

bool QtCellGrid::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched != horizontalHeader()->viewport() ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
         type != QEvent::MouseButtonRelease))
        return QTableView::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (!reported(mouse->button()))
        return true;
    if (type == QEvent::MouseButtonRelease)
        grid_.mouseUp(toMouseButton(mouse->button()));
    else
        grid_.mouseDown(toMouseButton(mouse->button()), 0,
                        horizontalHeader()->logicalIndexAt(mouse->position().toPoint()));
    return true;
}

void QtCellGrid::gridReset()
{
    adapter_->gridReset();
    applyColWidths(0, grid_.cols() - 1);
    applyRowHeights(0, grid_.rows() - 1);
    applyHeader();
    scrollToTopRow();
}

void QtCellGrid::gridRowsInserted(int first, int last)
{
    adapter_->gridRowsInserted(first, last);
    applyRowHeights(first, last);
}

void QtCellGrid::gridRowsRemoved(int first, int last)
{
    adapter_->gridRowsRemoved(first, last);
    applyHeader();
    scrollToTopRow();
}

void QtCellGrid::gridCellsChanged(int top, int left, int bottom, int right)
{
    adapter_->gridCellsChanged(top, left, bottom, right);
}

// The top row stays at the top when rows above it are hidden or shown.
void QtCellGrid::gridRowHeightsChanged(int first, int last)
{
    applyRowHeights(first, last);
    scrollToTopRow();
}

void QtCellGrid::gridColWidthsChanged(int first, int last)
{
    applyColWidths(first, last);
}

void QtCellGrid::gridBackColorBkgChanged()
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, toQColor(grid_.backColorBkg()));
    setPalette(colors);
}

void QtCellGrid::gridTopRowChanged()
{
    scrollToTopRow();
}

// A batch repaints once anyway: the view paints only when events are next processed. A
// view with a repaint interval keeps its updates off for batches inside the interval.
void QtCellGrid::gridUpdateBegun()
{
    if (repaintInterval_ > 0 &&
        (repaintTimer_->isActive() || (sinceRepaint_.isValid() && sinceRepaint_.elapsed() < repaintInterval_)))
        setUpdatesEnabled(false);
}

void QtCellGrid::gridUpdateEnded()
{
    if (repaintInterval_ <= 0)
        return;
    if (updatesEnabled()) {
        sinceRepaint_.start();
        return;
    }
    if (!repaintTimer_->isActive())
        repaintTimer_->start(static_cast<int>(std::max<qint64>(repaintInterval_ - sinceRepaint_.elapsed(), 0)));
}

void QtCellGrid::showUpdates()
{
    applyTopRow(true);
    setUpdatesEnabled(true);
    sinceRepaint_.start();
}

// A row of height 0 gets a section of size 0 rather than a hidden section: it takes no room
// and draws nothing, and Qt's upkeep of hidden sections would make appending a long log
// with many filtered rows slow.
void QtCellGrid::applyRowHeights(int first, int last)
{
    for (int row = std::max(first, 0); row <= last && row < grid_.rows(); ++row) {
        if (row < grid_.fixedRows()) {
            applyHeader();
            continue;
        }
        setRowHeight(adapter_->viewRow(row), grid_.rowHeight(row));
    }
}

void QtCellGrid::applyColWidths(int first, int last)
{
    for (int col = std::max(first, 0); col <= last && col < grid_.cols(); ++col) {
        const int width = grid_.colWidth(col);
        setColumnHidden(col, width == 0);
        if (width > 0)
            setColumnWidth(col, width);
    }
}

void QtCellGrid::applyHeader()
{
    const int height = grid_.fixedRows() > 0 ? grid_.rowHeight(0) : 0;
    horizontalHeader()->setVisible(height > 0);
    if (height > 0)
        horizontalHeader()->setFixedHeight(height);
}

// Scrolling is left to the event loop, before the next paint: a burst of log rows then
// scrolls once, as each scroll asks the display for the mouse position.
void QtCellGrid::scrollToTopRow()
{
    if (std::exchange(scrollPending_, true))
        return;
    QMetaObject::invokeMethod(this, [this] { applyTopRow(false); }, Qt::QueuedConnection);
}

// Hidden rows cannot be at the top, so the first shown row from the one asked for goes
// there; past the last shown row the view ends at the bottom, as far as it can scroll.
// A view that waits out its repaint interval scrolls when it shows its updates.
void QtCellGrid::applyTopRow(bool now)
{
    if (!scrollPending_ || (!now && repaintTimer_->isActive()))
        return;
    scrollPending_ = false;
    updateGeometries();
    const int row = grid_.firstShownRowFrom(grid_.topRow());
    if (row < 0) {
        scrollToBottom();
        return;
    }
    verticalScrollBar()->setValue(verticalHeader()->sectionPosition(adapter_->viewRow(row)));
}

void QtCellGrid::userScrolled()
{
    if (scrollPending_)
        return; // a top row set by the program since goes first
    const int row = rowAt(0);
    if (row >= 0)
        grid_.setTopRowFromView(adapter_->gridRow(row));
}

} // namespace tvo
