/*
 * Builds the context menus of the game log and the standings and routes their entries to the log
 * or to the window's hooks. The constructor creates both menus once; the popUp methods just show
 * them, and the lambda of an entry runs later, when it is chosen. The displayOptions and
 * selectedDriver hooks are called without a check, so both must be set.
 */
#include "game/log/QtInfoMenus.h"

#include "game/log/GameLogGrid.h"

#include <QAction>
#include <QMenu>

namespace tvo {

namespace {

QAction* item(QMenu* menu, const char* name, const char* caption)
{
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

QtInfoMenus::QtInfoMenus(GameLogGrid& log, InfoMenuHooks hooks, QWidget* parent)
    : QObject(parent)
    , log_(log)
    , hooks_(std::move(hooks))
    , gameLogMenu_(new QMenu(QStringLiteral("Game Log Grid"), parent))
    , currStandMenu_(new QMenu(QStringLiteral("Current Standings Grid"), parent))
{
    gameLogMenu_->setObjectName(QStringLiteral("MnuGameLogGrid"));
    // Passing this as the context object makes Qt drop the connection when this object is
    // destroyed; the menu has a different parent and may live longer.
    connect(item(gameLogMenu_, "MnuGameLogGridExpandAll", "Expand All Rounds"), &QAction::triggered, this,
            [this] { log_.ExpandAllRounds(); });
    connect(item(gameLogMenu_, "MnuGameLogGridCollapseAll", "Collapse All Rounds"), &QAction::triggered, this,
            [this] { log_.CollapsePrevRounds(); });
    gameLogMenu_->addSeparator();
    connect(item(gameLogMenu_, "MnuGameLogGridSpecificPlayer", "Show Log For Selected Player"), &QAction::triggered,
            this, [this] { showSelectedPlayer(); });
    gameLogMenu_->addSeparator();
    connect(item(gameLogMenu_, "MnuGameLogGridOptions", "Display Options"), &QAction::triggered, this,
            [this] { hooks_.displayOptions(GameLogTab); });

    currStandMenu_->setObjectName(QStringLiteral("MnuCurrStandGrid"));
    connect(item(currStandMenu_, "MnuCurrStandGridOptions", "Display Options"), &QAction::triggered, this,
            [this] { hooks_.displayOptions(CurrentStandingsTab); });
}

// popup() takes global screen coordinates and returns at once, without waiting for a choice.
void QtInfoMenus::popUpGameLogMenu(const QPoint& at) { gameLogMenu_->popup(at); }

void QtInfoMenus::popUpCurrStandMenu(const QPoint& at) { currStandMenu_->popup(at); }

void QtInfoMenus::showSelectedPlayer()
{
    // Without a selected driver the log stays as it is.
    if (const std::optional<std::string> driver = hooks_.selectedDriver())
        log_.ShowLogForSelectedPlayer(*driver);
}

} // namespace tvo
