/*
 * Builds the main window's child widgets, connects them to the engine and lays them out again
 * whenever the central widget changes size. createWidgets comes first and goes on to
 * createInfoPanel and bindTrackInput, which hand the finished views to their helpers. After that,
 * a resize reaches eventFilter, and ArrangePanels lets layout_ work out the rectangles, applies
 * them and then fits the grid columns. The widgets must exist before the first arrangement,
 * because placeWidgets uses their pointers unchecked.
 */
#include "game/shell/Torvalo.h"

#include "game/log/InfoGridLayout.h"
#include "game/view/QtBigDie.h"
#include "game/view/QtDrawAreaMouse.h"
#include "game/view/QtDriverCard.h"
#include "game/view/QtMoveFrame.h"
#include "game/view/QtViewScrollBars.h"
#include "game/view/TrackClicks.h"
#include "pictures/Pictures.h"
#include "platform/QtCellGrid.h"
#include "game/view/QtDrawArea.h"
#include "platform/Units.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

namespace tvo {

namespace {

// Returns the same pointer with its own type, so a widget can be created, named and stored in one
// expression.
template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QRect toQRect(const LayoutRect& r) { return {r.x, r.y, r.width, r.height}; }

// The length is passed along because a string_view need not end in a null character.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

} // namespace

void Torvalo::createWidgets()
{
    central_ = named(new QWidget(this), "CentralArea");
    setCentralWidget(central_);
    // The filter lets the window see the central widget's resize events without a subclass for it;
    // see eventFilter.
    central_->installEventFilter(this);

    drawArea_ = named(new QtDrawArea(central_), "DrawArea");
    drawAreaHScroll_ = named(new QScrollBar(Qt::Horizontal, central_), "DrawAreaHScroll");
    drawAreaVScroll_ = named(new QScrollBar(Qt::Vertical, central_), "DrawAreaVScroll");

    // The die is a child of the drawing area, so its rectangle in placeWidgets counts from that
    // area's corner, not from the central widget's.
    bigDieFrm_ = new QtBigDie(*engine_, drawArea_);
    connect(bigDieFrm_, &QtBigDie::engineCalled, this, &Torvalo::showTurnControls);
    moveFrm_ = new QtMoveFrame(*engine_, central_);
    driverCardFrm_ = new QtDriverCard(*engine_, central_);
    connect(driverCardFrm_, &QtDriverCard::engineCalled, this, &Torvalo::showTurnControls);
    createInfoPanel();
    bindTrackInput();
}

void Torvalo::bindTrackInput()
{
    // The mouse handler takes *trackClicks_, so the click logic has to be created first.
    trackClicks_ = std::make_unique<TrackClicks>(viewport_, *engine_, viewInput_);
    drawAreaMouse_ = new QtDrawAreaMouse(*drawArea_, viewport_, *trackClicks_, &viewInput_);
    connect(drawAreaMouse_, &QtDrawAreaMouse::engineCalled, this, &Torvalo::showTurnControls);
    scrollBars_ = new QtViewScrollBars(*drawAreaHScroll_, *drawAreaVScroll_, viewport_, *drawArea_);
    connect(moveFrm_, &QtMoveFrame::engineCalled, this, &Torvalo::showTurnControls);
    connect(moveFrm_, &QtMoveFrame::drawAreaFocusWanted, this, [this] { viewPort_.FocusDrawArea(); });
}

void Torvalo::createInfoPanel()
{
    gameInfoFrm_ = named(new QWidget(central_), "GameInfoFrm");
    gameInfoFrm_->hide();
    // Names and captions are matched to infoButtons_ by index, so the order here must agree with
    // the order of the buttons.
    const char* names[] = {"GameLogBtn", "CurrStandBtn", "StartGridBtn"};
    const char* captions[] = {"Game Log", "Current Standings", "Starting Grid"};
    gameLogView_ = named(new QtCellGrid(gameLogGrid_, gameInfoFrm_), "GameLogGrid");
    currStandView_ = named(new QtCellGrid(currStandGrid_, gameInfoFrm_), "CurrStandGrid");
    startGridView_ = named(new QtCellGrid(startGridGrid_, gameInfoFrm_), "StartGridGrid");
    for (std::size_t i = 0; i < infoButtons_.size(); ++i) {
        infoButtons_[i] = named(new QPushButton(QString::fromLatin1(captions[i]), gameInfoFrm_), names[i]);
        // A click on one of these buttons leaves the keyboard focus where it was.
        infoButtons_[i]->setFocusPolicy(Qt::NoFocus);
    }
    // Comes last, since it passes on the three grid views and the buttons made above.
    bindInfoPanel();
}

QCursor Torvalo::modeCursor() const { return pictureCursor(text(viewport_.cursorKey())); }

int Torvalo::scrollBarExtent() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

void Torvalo::ArrangePanels()
{
    layout_.resize(central_->width(), central_->height());
    placeWidgets(layout_.placement());
    stretchGridColumns();
}

void Torvalo::placeWidgets(const WindowPlacement& p)
{
    drawArea_->setGeometry(toQRect(p.drawArea));
    drawAreaHScroll_->setGeometry(toQRect(p.hScroll));
    drawAreaVScroll_->setGeometry(toQRect(p.vScroll));
    bigDieFrm_->setGeometry(toQRect(p.bigDieFrm));
    moveFrm_->setGeometry(toQRect(p.moveFrm));
    // Keeps the move frame above its siblings where their rectangles overlap.
    moveFrm_->raise();
    driverCardFrm_->setGeometry(toQRect(p.driverCardFrm));
    gameInfoFrm_->setGeometry(toQRect(p.gameInfoFrm));
    for (std::size_t i = 0; i < infoButtons_.size(); ++i)
        infoButtons_[i]->setGeometry(toQRect(p.infoButtons[i]));
    // The three grids share one rectangle and so lie on top of each other.
    for (QtCellGrid* view : {gameLogView_, currStandView_, startGridView_})
        view->setGeometry(toQRect(p.infoGrids));
}

void Torvalo::stretchGridColumns()
{
    // The log grid's width serves both grids, as their views are given the same rectangle.
    const int width = gameLogGrid_.width();
    const int bar = scrollBarExtent();
    if (gameLogGrid_.cols() >= 2)
        gameLogGrid_.setColWidth(1, WindowLayout::gameLogTextColumn(width, gameLogGrid_.colWidth(0), bar));
    // Column 4 is the highest one set below, hence at least five columns; column 3 keeps its
    // width.
    if (startGridGrid_.cols() >= 5) {
        // From the formatted widths, so that a grid squeezed while narrow (a window not laid
        // out yet) gets its columns back once it is wide again.
        const StartGridColumns c =
            WindowLayout::startGridColumns(width, StartGridSpacerWidth, StartGridNumberWidth, bar);
        startGridGrid_.setColWidth(0, c.col0);
        startGridGrid_.setColWidth(1, c.col1);
        startGridGrid_.setColWidth(2, c.col2and4);
        startGridGrid_.setColWidth(4, c.col2and4);
    }
}

bool Torvalo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == central_ && event->type() == QEvent::Resize)
        ArrangePanels();
    // The event is passed on, so the central widget still handles its own resize.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tvo
