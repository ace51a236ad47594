/*
 * Connects the race to the three info grids: formats them, has them filled and turns clicks into
 * calls of the window's hooks. The panel copies no race data, so a change in the race shows only
 * after the matching fill has run. FormatInfoGrids wipes the standings and the starting grid, so
 * FillStartGridGrid belongs after it; it refills the starting grid and, while the track view is
 * shown, the standings. The standingsMenu and showLapTrace hooks may be empty, the others are
 * called without a check.
 */
#include "game/log/InfoPanel.h"

#include "game/log/CurrStandFill.h"
#include "game/log/StartGridFill.h"
#include "game/log/WindowCaption.h"

namespace tvo {

InfoPanel::InfoPanel(const RaceState& race, GameLogGrid& log, CellGrid& standings, CellGrid& startGrid,
                     InfoPanelHooks hooks)
    : race_(race), log_(log), standings_(standings), startGrid_(startGrid), hooks_(std::move(hooks))
{
    // The handlers capture this, so the panel must stay in place while the grids can still report
    // clicks.
    standings_.setClickHandler([this] { standingsClicked(); });
    standings_.setMouseUpHandler([this](MouseButton button) {
        if (button == MouseButton::Right && hooks_.standingsMenu)
            hooks_.standingsMenu();
    });
    startGrid_.setClickHandler([this] { startGridClicked(); });
}

void InfoPanel::FormatInfoGrids()
{
    const int scrollBar = hooks_.scrollBarWidth();
    log_.formatGameLogGrid(log_.grid().width(), scrollBar);
    formatStartGridGrid(startGrid_, race_.carCount(), scrollBar);
    formatCurrStandGrid(standings_, race_.carCount(), hooks_.options().UseMetricChk);
    RefreshCurrStandGrid();
}

// The tvo:: prefix is needed because the member of the same name hides the free function.
void InfoPanel::RefreshCurrStandGrid() { tvo::RefreshCurrStandGrid(standings_, hooks_.options().CurrStandOptionChk); }

void InfoPanel::FillCurrStandGrid()
{
    if (!hooks_.trackViewShown())
        return;
    fillCurrStandGrid(standings_, race_, hooks_.decimalPoint());
    RefreshCaption();
}

void InfoPanel::FillStartGridGrid()
{
    fillStartGridGrid(startGrid_, race_);
    FillCurrStandGrid();
}

void InfoPanel::RefreshCaption() { hooks_.setCaption(captionText(race_, hooks_.currentGameFile(), hooks_.trackName())); }

void InfoPanel::setSpeedHeader(bool metric) { tvo::setSpeedHeader(standings_, metric); }

void InfoPanel::standingsClicked()
{
    const StandingsClick click = currStandClick(race_, standings_.currentRow(), standings_.currentCol());
    // A negative car means there is none to show, and it must not reach the index into Cars below.
    if (click.car < 0)
        return;
    hooks_.showCar(click.car);
    if (click.lapTrace && hooks_.showLapTrace)
        hooks_.showLapTrace(click.car, race_.Cars[static_cast<std::size_t>(click.car)].Lap);
}

void InfoPanel::startGridClicked()
{
    for (int car : startGridClickCars(race_, startGrid_.currentRow(), startGrid_.currentCol()))
        hooks_.showCar(car);
}

} // namespace tvo
