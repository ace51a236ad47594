#pragma once

#include "game/files/RaceState.h"
#include "game/log/GameLogGrid.h"
#include "game/log/InfoGridLayout.h"
#include "platform/CellGrid.h"

#include <functional>
#include <string>

namespace tvo {

// What the info panel needs of the window around it.
struct InfoPanelHooks {
    std::function<CurrStandOptions()> options;        // the Options boxes as they are now
    std::function<bool()> trackViewShown;             // DrawArea is visible
    std::function<char()> decimalPoint;               // the system's decimal separator
    std::function<int()> scrollBarWidth;              // of a vertical scroll bar, in pixels
    std::function<std::string()> currentGameFile;     // empty for a game never saved
    std::function<std::string()> trackName;           // the loaded track's name
    std::function<void(const std::string&)> setCaption;
    std::function<void(int car)> showCar;
    std::function<void(int car, int lap)> showLapTrace;
    std::function<void()> standingsMenu;              // right button released on the standings
};

// The three grids of the info panel for one race: the game log, the current standings and
// the starting grid, with their layout, their fills, the clicks that show a car and the
// window caption. It reads the race and writes only the grids and the caption.
class InfoPanel {
public:
    InfoPanel(const RaceState& race, GameLogGrid& log, CellGrid& standings, CellGrid& startGrid, InfoPanelHooks hooks);

    void FormatInfoGrids();
    void RefreshCurrStandGrid();
    // Nothing at all while the track view is hidden.
    void FillCurrStandGrid();
    void FillStartGridGrid();
    void RefreshCaption();
    void setSpeedHeader(bool metric);

private:
    void standingsClicked();
    void startGridClicked();

    const RaceState& race_;
    GameLogGrid& log_;
    CellGrid& standings_;
    CellGrid& startGrid_;
    InfoPanelHooks hooks_;
};

} // namespace tvo
