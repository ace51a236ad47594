#include "game/shell/Torvalo.h"

#include "game/log/Podium.h"
#include "game/log/QtInfoMenus.h"
#include "game/log/QtInfoPages.h"
#include "game/log/Torvalo_Results.h"
#include "pictures/Pictures.h"
#include "platform/QtCellGrid.h"
#include "game/view/LapTrace.h"
#include "game/view/QtDrawArea.h"
#include "game/view/TrackView.h"

#include <QCursor>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>

namespace tvo {

namespace {

// A burst of log rows repaints the log about once per screen frame.
constexpr int LogRepaintInterval = 16;

} // namespace

// The logic of the info panel over the window's grids, its pages, menus and pictures.
void Torvalo::bindInfoPanel()
{
    gameLog_ = std::make_unique<GameLogGrid>(
        gameLogGrid_, GameLogGridHooks{[this] { return gameLogFilter(); }, [this] { return race_.CurrRound; },
                                       [this] { setUnsaved(true); },
                                       [this] { infoMenus_->popUpGameLogMenu(QCursor::pos()); }});
    infoPanel_ = std::make_unique<InfoPanel>(
        race_, *gameLog_, currStandGrid_, startGridGrid_,
        InfoPanelHooks{[this] { return standingsOptions(); }, [this] { return !drawArea_->isHidden(); },
                       [] { return QLocale().decimalPoint().front().toLatin1(); }, [this] { return scrollBarExtent(); },
                       [this] { return currentGameFile(); },
                       [this] { return trackDisplay_ ? trackDisplay_->TrackInfoTxt[0].value_or("") : std::string(); },
                       [this](const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); },
                       [this](int car) {
                           fileHost_.ShowCar(car);
                           showTurnControls();
                       },
                       [this](int car, int lap) { showLapTrace(car, lap); },
                       [this] { infoMenus_->popUpCurrStandMenu(QCursor::pos()); }});
    infoPages_ = new QtInfoPages(infoButtons_, {gameLogView_, currStandView_, startGridView_}, this, this);
    infoMenus_ = new QtInfoMenus(*gameLog_, {[this] { return shownDriver(); }, [this](int tab) { showOptionsTab(tab); }},
                                 this);
    gameLogView_->setPictureSource([this](int n) { return gameLogImage(n, gameLogView_->devicePixelRatioF()); });
    gameLogView_->setRepaintInterval(LogRepaintInterval);
    // The log's and the starting grid's columns fill the width beside the vertical bar.
    for (QtCellGrid* view : {gameLogView_, startGridView_})
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The two-line standings headers take the whole 30-pixel row, black on light grey.
    currStandView_->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { padding: 0px; border: 0px; border-right: 1px solid #808080; "
                       "background-color: #c0c0c0; color: #000000; }"));
}

// A click on a car's lap length traces its current lap on the track view.
void Torvalo::showLapTrace(int car, int lap)
{
    if (!trackView_)
        return;
    ShowLapTrace(trackView_->scene(), car, lap);
    drawArea_->update();
}

GameLogFilter Torvalo::gameLogFilter() const
{
    GameLogFilter filter;
    for (std::size_t i = 0; i < filter.GameLogOptionChk.size(); ++i)
        filter.GameLogOptionChk[i] = options_.GameLogOptionChk[i] ? 1 : 0;
    filter.CollPrevRoundsChk = options_.CollPrevRoundsChk;
    return filter;
}

CurrStandOptions Torvalo::standingsOptions() const
{
    CurrStandOptions standings;
    for (std::size_t i = 0; i < standings.CurrStandOptionChk.size(); ++i)
        standings.CurrStandOptionChk[i] = options_.CurrStandOptionChk[i] ? 1 : 0;
    standings.UseMetricChk = options_.UseMetricChk;
    return standings;
}

std::optional<std::string> Torvalo::shownDriver() const
{
    const Car* car = race_.car(engine_->controls().ShownCar);
    return car ? std::optional<std::string>(car->DriverName) : std::nullopt;
}

// The podium, modal over the window; it goes when its OK button is pressed.
void Torvalo::ShowResults()
{
    auto* results = new Torvalo_Results(this);
    results->setAttribute(Qt::WA_DeleteOnClose);
    results->fill(podiumOf(race_));
    results->showModal();
}

} // namespace tvo
