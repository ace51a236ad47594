#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>
#include <string>

class QMenu;
class QWidget;

namespace tvo {

class GameLogGrid;

struct InfoMenuHooks {
    // The driver of the car on the driver card, none while the card shows no car.
    std::function<std::optional<std::string>()> selectedDriver;
    // The Options dialog, modal, on this tab (3 "Game Log", 4 "Current Standings").
    std::function<void(int tab)> displayOptions;
};

// The pop-up menus of the game log ("Game Log Grid") and the standings ("Current
// Standings Grid"); their items run once the menu has closed.
class QtInfoMenus : public QObject {
    Q_OBJECT
public:
    static constexpr int GameLogTab = 3;
    static constexpr int CurrentStandingsTab = 4;

    QtInfoMenus(GameLogGrid& log, InfoMenuHooks hooks, QWidget* parent);

    QMenu* gameLogMenu() const { return gameLogMenu_; }
    QMenu* currStandMenu() const { return currStandMenu_; }
    void popUpGameLogMenu(const QPoint& at);
    void popUpCurrStandMenu(const QPoint& at);

private:
    void showSelectedPlayer();

    GameLogGrid& log_;
    InfoMenuHooks hooks_;
    QMenu* gameLogMenu_;
    QMenu* currStandMenu_;
};

} // namespace tvo
