#include "game/shell/Torvalo.h"

#include "pictures/Pictures.h"
#include "platform/QtCellGrid.h"
#include "platform/QtSurfaceWidget.h"
#include "platform/Units.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

namespace tvo {

namespace {

template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QRect toQRect(const LayoutRect& r) { return {r.x, r.y, r.width, r.height}; }

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

} // namespace

void Torvalo::createWidgets()
{
    central_ = named(new QWidget(this), "CentralArea");
    setCentralWidget(central_);
    central_->installEventFilter(this);

    drawArea_ = named(new QtSurfaceWidget(central_), "DrawArea");
    drawArea_->setMouseTracking(true);
    drawArea_->setFocusPolicy(Qt::StrongFocus);
    drawArea_->installEventFilter(this);
    drawAreaHScroll_ = named(new QScrollBar(Qt::Horizontal, central_), "DrawAreaHScroll");
    drawAreaVScroll_ = named(new QScrollBar(Qt::Vertical, central_), "DrawAreaVScroll");
    mirrorScrollBars();

    bigDieFrm_ = named(new QGroupBox(QStringLiteral("Die"), drawArea_), "BigDieFrm");
    dieRollLbl_ = named(new QLabel(bigDieFrm_), "DieRollLbl");
    dieRollLbl_->setAlignment(Qt::AlignCenter);
    dieRollLbl_->setGeometry(4, 16, 88, 85);
    moveFrm_ = named(new QGroupBox(QStringLiteral("Move Options"), central_), "MoveFrm");
    driverCardFrm_ = named(new QFrame(central_), "DriverCardFrm");
    createInfoPanel();
}

void Torvalo::createInfoPanel()
{
    gameInfoFrm_ = named(new QWidget(central_), "GameInfoFrm");
    gameInfoFrm_->hide();
    const char* names[] = {"GameLogBtn", "CurrStandBtn", "StartGridBtn"};
    const char* captions[] = {"Game Log", "Current Standings", "Starting Grid"};
    gameLogView_ = named(new QtCellGrid(gameLogGrid_, gameInfoFrm_), "GameLogGrid");
    currStandView_ = named(new QtCellGrid(currStandGrid_, gameInfoFrm_), "CurrStandGrid");
    startGridView_ = named(new QtCellGrid(startGridGrid_, gameInfoFrm_), "StartGridGrid");
    const std::array<QtCellGrid*, 3> views = {gameLogView_, currStandView_, startGridView_};
    for (std::size_t i = 0; i < infoButtons_.size(); ++i) {
        infoButtons_[i] = named(new QPushButton(QString::fromLatin1(captions[i]), gameInfoFrm_), names[i]);
        infoButtons_[i]->setFocusPolicy(Qt::NoFocus);
        connect(infoButtons_[i], &QPushButton::clicked, this, [views, i] {
            for (std::size_t k = 0; k < views.size(); ++k)
                views[k]->setVisible(k == i);
        });
        views[i]->setVisible(i == 0);
    }
}

QCursor Torvalo::modeCursor() const { return pictureCursor(text(viewport_.cursorKey())); }

int Torvalo::scrollBarExtent() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

void Torvalo::ArrangePanels()
{
    layout_.resize(central_->width(), central_->height());
    layout_.setScrollBars(options_.ScrollBarChk, scrollBarExtent());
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
    moveFrm_->raise();
    driverCardFrm_->setGeometry(toQRect(p.driverCardFrm));
    gameInfoFrm_->setGeometry(toQRect(p.gameInfoFrm));
    for (std::size_t i = 0; i < infoButtons_.size(); ++i)
        infoButtons_[i]->setGeometry(toQRect(p.infoButtons[i]));
    for (QtCellGrid* view : {gameLogView_, currStandView_, startGridView_})
        view->setGeometry(toQRect(p.infoGrids));
}

void Torvalo::stretchGridColumns()
{
    const int width = gameLogView_->width();
    const int bar = scrollBarExtent();
    if (gameLogGrid_.cols() >= 2)
        gameLogGrid_.setColWidth(1, WindowLayout::gameLogTextColumn(width, gameLogGrid_.colWidth(0), bar));
    if (startGridGrid_.cols() >= 5) {
        const StartGridColumns c = WindowLayout::startGridColumns(width, startGridGrid_.colWidth(0),
                                                                  startGridGrid_.colWidth(1), bar);
        startGridGrid_.setColWidth(0, c.col0);
        startGridGrid_.setColWidth(1, c.col1);
        startGridGrid_.setColWidth(2, c.col2and4);
        startGridGrid_.setColWidth(4, c.col2and4);
    }
}

void Torvalo::mirrorScrollBars()
{
    for (ScrollAxis axis : {ScrollAxis::Horizontal, ScrollAxis::Vertical}) {
        QScrollBar* bar = axis == ScrollAxis::Horizontal ? drawAreaHScroll_ : drawAreaVScroll_;
        const ScrollRange& model = viewport_.bar(axis);
        const QSignalBlocker quiet(bar);
        bar->setRange(model.Min, model.Max);
        bar->setPageStep(model.LargeChange);
        bar->setValue(model.Value);
    }
}

bool Torvalo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == central_ && event->type() == QEvent::Resize)
        ArrangePanels();
    if (watched == drawArea_)
        return drawAreaMouse(event);
    return QMainWindow::eventFilter(watched, event);
}

// The splitter between the track view and the panels: the grip band at the view's bottom
// edge, and the drag that moves that edge while the panels' bottom stays.
bool Torvalo::drawAreaMouse(QEvent* event)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    const int y = qRound(mouse->position().y());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton)
            layout_.press(y);
        return false;
    case QEvent::MouseButtonRelease:
        layout_.mouseUp();
        return false;
    case QEvent::MouseMove:
        if ((mouse->buttons() & Qt::LeftButton) && layout_.resizing()) {
            if (layout_.dragStep(y)) {
                placeWidgets(layout_.placement());
                stretchGridColumns();
                repaint();
            }
            return true;
        }
        drawArea_->setCursor(layout_.gripTest(y) ? pictureCursor(QStringLiteral("Resize"))
                                                 : modeCursor());
        return false;
    default:
        return false;
    }
}

} // namespace tvo
