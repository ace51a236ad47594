/*
 * Checks that a QtCellGrid view follows its CellGrid: sizes, hidden rows, the header, scrolling,
 * appended rows, clicks and pictures. The fixture holds both; a test prepares the grid, calls
 * show, changes the grid again and reads the view's geometry, its model or its pixels. Rows are
 * counted in two ways: the grid counts its fixed rows, while the model behind the view leaves them
 * out. Where the view puts work off, the tests process events before they look.
 */
#include "platform/QtCellGrid.h"
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <memory>
#include <string>
#include <vector>

namespace tvo {
namespace {

// A 14 x 14 picture of one colour, so its pixels can be found in a grabbed image.
QPixmap square(QColor color)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(color);
    return pixmap;
}

class QtCellGridTest : public ::testing::Test {
protected:
    // Qt needs its application object before the first widget is made, and SetUp runs ahead of the
    // test body.
    void SetUp() override { test::qtTestApp(); }

    // A shown view of the grid, 300 x 200 pixels.
    QtCellGrid& show()
    {
        // A second call would destroy the view before it and leave earlier references dangling.
        // clickCell uses this view, so show has to come first.
        view = std::make_unique<QtCellGrid>(grid);
        view->resize(300, 200);
        view->show();
        QApplication::processEvents();
        return *view;
    }

    // Presses and releases a button in the middle of a grid cell.
    void clickCell(int row, int col, Qt::MouseButton button)
    {
        // The grid's row is turned into the model's: with one fixed row, grid row 4 is model row
        // 3.
        const QModelIndex index = view->adapter().index(view->adapter().viewRow(row), col);
        // The cell must be scrolled into view, as otherwise its rectangle is empty or lies outside
        // the viewport. The rectangle is in the viewport's coordinates, and so are the events.
        const QPointF at = view->visualRect(index).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, view->viewport()->mapToGlobal(at), button,
                          button, Qt::NoModifier);
        // The list of held buttons describes the state after the event, so it names the button on
        // the press and is empty on the release.
        QMouseEvent release(QEvent::MouseButtonRelease, at, view->viewport()->mapToGlobal(at), button,
                            Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once, so the grid's handlers have run by the time clickCell
        // returns.
        QApplication::sendEvent(view->viewport(), &press);
        QApplication::sendEvent(view->viewport(), &release);
    }

    // The grid is declared before the view, so the view, which refers to it, is destroyed first.
    CellGrid grid;
    std::unique_ptr<QtCellGrid> view;
};

TEST_F(QtCellGridTest, ZeroHeightRowIsHiddenAndComesBackWithItsText)
{
    grid.setCols(2);
    grid.setRows(5);
    grid.setText(2, 1, "Lost a tire point");
    QtCellGrid& v = show();

    grid.setRowHeight(2, 0);
    EXPECT_EQ(v.rowHeight(2), 0);
    // A row without height takes up no room, so the next row starts at the same place and a hit
    // there finds row 3.
    EXPECT_EQ(v.rowViewportPosition(3), v.rowViewportPosition(2));
    EXPECT_EQ(v.indexAt(QPoint(5, v.rowViewportPosition(2))).row(), 3);
    grid.setRowHeight(2, 16);
    EXPECT_EQ(v.rowHeight(2), 16);
    EXPECT_EQ(v.indexAt(QPoint(5, v.rowViewportPosition(2))).row(), 2);
    EXPECT_EQ(v.adapter().index(2, 1).data().toString(), "Lost a tire point");
}

TEST_F(QtCellGridTest, SizesAreExactDownToTwoAndZeroPixels)
{
    grid.setCols(4);
    grid.setRows(4);
    // A header view has a minimum section size that could hold so thin a row above 2 pixels, so
    // the exact size is checked in the view and not only in the grid.
    grid.setRowHeight(1, 2);
    grid.setColWidth(0, 10);
    grid.setColWidth(2, 0);
    QtCellGrid& v = show();

    EXPECT_EQ(v.rowHeight(1), 2);
    EXPECT_EQ(v.rowViewportPosition(2) - v.rowViewportPosition(1), 2);
    EXPECT_EQ(v.columnWidth(0), 10);
    // A width of 0 hides the column, and the next width above 0, even a single pixel, has to show
    // it again.
    EXPECT_TRUE(v.isColumnHidden(2));
    grid.setColWidth(2, 1);
    EXPECT_FALSE(v.isColumnHidden(2));
    EXPECT_EQ(v.columnWidth(2), 1);
    // The grid's width is that of the view without its frame on both sides.
    EXPECT_EQ(grid.width(), 300 - 2 * v.frameWidth());
    v.hide();
    v.resize(250, 100);  // a hidden page is laid out before its columns are
    // Qt puts off the resize event of a hidden widget until it is shown, so the grid's width can't
    // depend on that event alone.
    EXPECT_EQ(grid.width(), 250 - 2 * v.frameWidth());
}

TEST_F(QtCellGridTest, FixedRowIsTheHeader)
{
    grid.setCols(3);
    grid.setRows(4);
    grid.setFixedRows(1);
    grid.setRowHeight(0, 30);
    grid.setText(0, 2, "Speed\n(Mph)");
    grid.setAlignment(0, 2, CellAlignment::CenterBottom);
    grid.setText(1, 2, "first car");
    QtCellGrid& v = show();

    EXPECT_TRUE(v.horizontalHeader()->isVisible());
    EXPECT_EQ(v.horizontalHeader()->height(), 30);
    // The fixed row leaves the model: of four grid rows three remain, and model row 0 is grid row
    // 1, "first car". The text and alignment of grid row 0 are served as header data.
    EXPECT_EQ(v.adapter().rowCount(), 3);
    EXPECT_EQ(v.adapter().headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Speed\n(Mph)");
    EXPECT_EQ(v.adapter().headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignHCenter | Qt::AlignBottom);
    EXPECT_EQ(v.adapter().index(0, 2).data().toString(), "first car");

    // Without fixed rows the header disappears and row 0 counts as a model row again.
    grid.setFixedRows(0);
    EXPECT_FALSE(v.horizontalHeader()->isVisible());
    EXPECT_EQ(v.adapter().rowCount(), 4);
}

TEST_F(QtCellGridTest, TopRowOntoAHiddenRowLandsOnTheNextShownOne)
{
    grid.setCols(2);
    grid.setRows(40);
    grid.setFixedRows(1);
    grid.setRowHeight(10, 0);
    grid.setRowHeight(11, 0);
    QtCellGrid& v = show();

    // Rows 10 and 11 have no height, so the first row that can stand at the top is 12. shownTopRow
    // counts as the grid does, fixed row included.
    grid.setTopRow(10);
    EXPECT_EQ(v.shownTopRow(), 12);
    grid.setTopRow(3);
    EXPECT_EQ(v.shownTopRow(), 3);
}

TEST_F(QtCellGridTest, TopRowHoldsWhenRowsAboveItAreHiddenOrShown)
{
    grid.setCols(2);
    grid.setRows(60);
    QtCellGrid& v = show();
    auto setHeights = [&](int first, int last, int height) {
        // All heights of a call change in one batch, so the view has to keep its place across many
        // rows that change together.
        grid.beginUpdate();
        for (int row = first; row <= last; ++row)
            grid.setRowHeight(row, height);
        grid.endUpdate();
    };

    setHeights(1, 20, 0);
    // Row 40 is put at the top while twenty rows above it are hidden. Showing those again adds 20
    // * 16 = 320 pixels above it, and the scroll position has to move along for row 40 to stay.
    grid.setTopRow(40);
    EXPECT_EQ(v.shownTopRow(), 40);
    setHeights(1, 20, 16);  // the filter lets them in again
    EXPECT_EQ(v.shownTopRow(), 40);

    // A row the user scrolled to holds in the same way.
    v.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    QApplication::processEvents();
    const int scrolled = v.shownTopRow();
    // This makes sure that the page up did move the view; otherwise the check after it would only
    // repeat the one for row 40.
    EXPECT_LT(scrolled, 40);
    setHeights(2, 6, 0);
    EXPECT_EQ(v.shownTopRow(), scrolled);
}

TEST_F(QtCellGridTest, AppendedRowsAreInsertedAndTheLastOnesStayInView)
{
    grid.setCols(2);
    QtCellGrid& v = show();
    int resets = 0;
    int inserts = 0;
    // The counters tell rows that are inserted from a model that is rebuilt. A reset would make
    // the view drop its state, such as its selection, with every line of a log.
    QObject::connect(&v.adapter(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&v.adapter(), &QAbstractItemModel::rowsInserted, [&] { ++inserts; });

    for (int i = 0; i < 60; ++i) {
        grid.beginUpdate();
        const int row = grid.addRow();
        grid.setText(row, 1, "row " + std::to_string(row));
        // For the first six rows this is below zero, which has to do no harm.
        grid.setTopRow(grid.rows() - 7);
        grid.endUpdate();
    }
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(inserts, 60);
    QApplication::processEvents();  // the view scrolls before it paints
    const QRect last = v.visualRect(v.adapter().index(59, 1));
    // The last row has to lie within the viewport, not merely have been asked for.
    EXPECT_GE(last.top(), 0);
    EXPECT_LE(last.bottom(), v.viewport()->height());
}

TEST_F(QtCellGridTest, ARepaintIntervalShowsABurstOnceItIsUp)
{
    grid.setCols(2);
    QtCellGrid& v = show();
    v.setRepaintInterval(40);
    // Each call is one batch followed by event processing, so the view gets the chance to paint
    // after every row.
    auto append = [&] {
        grid.beginUpdate();
        grid.setText(grid.addRow(), 1, "row");
        grid.setTopRow(grid.rows() / 2);
        grid.endUpdate();
        QApplication::processEvents();
    };
    append();
    // The view holds painting back by switching its updates off, so updatesEnabled tells whether
    // it is waiting.
    EXPECT_TRUE(v.updatesEnabled()) << "the first batch after a quiet spell shows at once";
    for (int i = 0; i < 30; ++i)
        append();
    EXPECT_FALSE(v.updatesEnabled()) << "the rest of the burst waits for the interval";
    // There are 31 rows by now, and the last batch asked for 31 / 2 = 15 as the top row.
    EXPECT_EQ(v.shownTopRow(), 15) << "asking for the top row scrolls all the same";
    QElapsedTimer waited;
    waited.start();
    // The limit of two seconds ends the loop if the updates are never switched on again; the test
    // then fails in place of running on.
    while (!v.updatesEnabled() && waited.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(v.updatesEnabled());
    EXPECT_EQ(v.shownTopRow(), 15);
}

TEST_F(QtCellGridTest, LeftClickReportsItsCellAndRightClickDoesNotClick)
{
    grid.setCols(3);
    grid.setRows(6);
    grid.setFixedRows(1);
    std::vector<std::string> events;
    // Both handlers write to one list, so the test checks the order of the events as well as their
    // number.
    grid.setClickHandler([&] {
        events.push_back("click " + std::to_string(grid.currentRow()) + "," +
                         std::to_string(grid.currentCol()));
    });
    grid.setMouseUpHandler([&](MouseButton b) { events.push_back("up " + std::to_string(int(b))); });
    show();

    clickCell(4, 2, Qt::LeftButton);
    clickCell(2, 1, Qt::RightButton);
    // The mouse-up is reported before the click of the same left press. The right button gives
    // only its mouse-up and leaves the current cell at row 4.
    EXPECT_EQ(events, (std::vector<std::string>{"up 1", "click 4,2", "up 2"}));
    EXPECT_EQ(grid.currentRow(), 4);

    // The fixed row, shown as the header, reports its mouse-ups but clicks no cell.
    events.clear();
    QHeaderView* header = view->horizontalHeader();
    // The point lies five pixels into column 1 and halfway down the header, away from the edge
    // where a drag would resize the column.
    const QPointF at(header->sectionViewportPosition(1) + 5, header->height() / 2.0);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        QMouseEvent press(QEvent::MouseButtonPress, at, header->viewport()->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, header->viewport()->mapToGlobal(at), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &press);
        QApplication::sendEvent(header->viewport(), &release);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"up 2", "up 1"}));
    EXPECT_EQ(grid.currentRow(), 4);
}

TEST_F(QtCellGridTest, CentredPictureIsDrawnInAnEmptyCell)
{
    grid.setCols(2);
    grid.setRows(3);
    grid.setColWidth(0, 20);
    grid.setPicture(1, 0, 7);
    grid.setPictureAlignment(1, 0, CellAlignment::CenterCenter);
    grid.setPicture(2, 0, 7);  // a 0-height row draws nothing of its picture
    grid.setRowHeight(2, 0);
    QtCellGrid& v = show();
    // The source is set when the view is already showing, so the picture has to come with the next
    // paint; grab renders the viewport anew.
    v.setPictureSource([](int n) { return n == 7 ? square(Qt::red) : QPixmap(); });

    // The counts below take one image pixel for one logical pixel, so they hold at a device pixel
    // ratio of 1.
    const QImage image = v.viewport()->grab().toImage();
    const QRect cell = v.visualRect(v.adapter().index(1, 0));
    QRect red;
    int redPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(Qt::red)) {
                // The rectangle grows to enclose every red pixel, starting from a null one, which
                // takes on the first pixel as it is.
                red |= QRect(x, y, 1, 1);
                ++redPixels;
            }
    // The size of the box and the count together prove one whole picture at its own size: a gap
    // would lower the count, and a second copy, such as one from the hidden row, would raise it.
    EXPECT_EQ(red.size(), QSize(14, 14));
    EXPECT_EQ(redPixels, 14 * 14);
    EXPECT_TRUE(cell.contains(red));
    // Centred in the cell area left by the grid line at the right and bottom.
    const QRect area = cell.adjusted(0, 0, -1, -1);
    // An odd remainder can't be split evenly. In an area 19 wide the 14-wide picture leaves 5, so
    // 2 on one side and 3 on the other, hence the tolerance of one pixel.
    EXPECT_LE(std::abs(red.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(red.center().y() - area.center().y()), 1);
    EXPECT_EQ(image.pixelColor(cell.topLeft()), QColor(Qt::white));
}

} // namespace
} // namespace tvo
