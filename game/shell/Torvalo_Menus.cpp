/*
 * Builds the menu bar from the tables of menus and items, connects the items to the window's
 * commands, and handles the recent games list and the saving of games. Items are looked up by
 * object name, so createMenus must run before the other methods that reach for a menu item. The
 * current game file is the state they share: opening a recent game or choosing a name in the save
 * dialog sets it, and saving writes to it.
 */
#include "game/shell/Torvalo.h"

#include "game/shell/GameMenuItems.h"
#include "game/shell/TorvaloToolbar.h"
#include "game/view/QtDrawArea.h"
#include "platform/FileDialogHistory.h"
#include "platform/FileDialogPort.h"

#include <QAction>
#include <QMenuBar>

namespace tvo {

namespace {

QString text(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

} // namespace

void Torvalo::createMenus()
{
    // For each menu the whole item table is scanned, so items appear in table order within the
    // menu they name.
    for (const GameMenu& menu : gameMenus()) {
        QMenu* bar = menuBar()->addMenu(text(menu.caption));
        bar->setObjectName(text(menu.name));
        for (const GameMenuItem& item : gameMenuItems()) {
            if (item.menu != menu.name)
                continue;
            // A caption of "-" makes a separator. It is named like the other items, which is how
            // LoadRecentGames finds Separator3.
            QAction* action = item.caption == "-" ? bar->addSeparator() : bar->addAction(text(item.caption));
            action->setObjectName(text(item.name));
            action->setEnabled(item.enabled);
            action->setVisible(item.visible);
        }
    }
    const std::pair<const char*, std::function<void()>> handlers[] = {
        {"MnuNewGame", [this] { NewGame(); }},       {"MnuLoadGame", [this] { LoadGame(); }},
        {"MnuSaveGame", [this] { saveGame(); }},     {"MnuSaveGameAs", [this] { saveGameAs(); }},
        {"MnuTrackInfo", [this] { ShowTrackInfo(); }}, {"MnuExit", [this] { close(); }},
        {"MnuOptions", [this] { ShowOptions(); }},   {"MnuAbout", [this] { showAbout(); }},
    };
    // These names must match the item table, since menuItem returns null for a name it does not
    // find.
    for (const auto& [name, handler] : handlers)
        connect(menuItem(QString::fromLatin1(name)), &QAction::triggered, this, handler);
    for (int i = 0; i < RecentGameItems; ++i)
        connect(menuItem(QString::fromStdString(recentGameItemName(i))), &QAction::triggered, this,
                [this, i] { openRecentGame(i); });
    mnuSaveGame_ = menuItem(QStringLiteral("MnuSaveGame"));
    mnuTrackInfo_ = menuItem(QStringLiteral("MnuTrackInfo"));
}

// Searches the menus below the menu bar as well, and returns null if no action has that name.
QAction* Torvalo::menuItem(const QString& name) const { return menuBar()->findChild<QAction*>(name); }

void Torvalo::enableGameCommands()
{
    for (const char* name : {"MnuTrackInfo", "MnuSaveGame", "MnuSaveGameAs", "MnuOptions"})
        menuItem(QString::fromLatin1(name))->setEnabled(true);
    toolbar_->showGameEntries();
}

void Torvalo::LoadRecentGames()
{
    // Captions and paths are matched by index: captions[i] is shown for paths[i].
    const std::vector<std::string> paths = FileDialogHistory(platform_.settings, GameSettings::Application).recent("tvo");
    const std::vector<std::string> captions = recentGameCaptions(paths);
    // The separator appears only when there is at least one recent game below it.
    if (!captions.empty())
        menuItem(QStringLiteral("Separator3"))->setVisible(true);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        QAction* item = menuItem(QString::fromStdString(recentGameItemName(static_cast<int>(i))));
        item->setText(QString::fromStdString(captions[i]));
        // The full path travels with the item, and openRecentGame reads it back from there.
        item->setData(QString::fromStdString(paths[i]));
        item->setVisible(true);
    }
}

void Torvalo::openRecentGame(int index)
{
    const QVariant path = menuItem(QString::fromStdString(recentGameItemName(index)))->data();
    // An item that was never given a path has an invalid QVariant, so nothing is opened.
    if (!path.isValid())
        return;
    // The current file is set first because openGame is called with it.
    setCurrentGameFile(path.toString().toStdString());
    openGame(currentGameFile());
}

void Torvalo::recordGameFile(const std::string& path)
{
    if (isGameFilePath(path))
        FileDialogHistory(platform_.settings, GameSettings::Application).record(path);
}

// Returns false on cancel and leaves the current game file as it was. On success the chosen path
// becomes the current file and is offered to the recent list.
bool Torvalo::askSaveFileName()
{
    FileDialogRequest request;
    request.title = "Save Game";
    request.initDir = platform_.paths.folderForWriting(DataFolder::Games).string();
    request.fileName = currentGameFile();
    request.filters = parseFilterList(GameFileFilter);
    request.filterIndex = 2;
    request.overwritePrompt = true;
    request.defaultExtension = "tvo";
    const std::optional<FileDialogResult> chosen = platform_.fileDialog.ShowSave(request);
    // Runs once the dialog has closed, whether a file was chosen or not.
    repaintWindow();
    if (!chosen)
        return false;
    setCurrentGameFile(chosen->path);
    recordGameFile(chosen->path);
    return true;
}

void Torvalo::saveGame()
{
    // The dialog appears only while the game has no file yet; cancelling it also cancels the save.
    if (currentGameFile().empty() && !askSaveFileName())
        return;
    shellPort_.saveReportingFailure(currentGameFile());
}

void Torvalo::saveGameAs()
{
    // Asks even when the game already has a file, and from then on that new name is the current
    // one.
    if (askSaveFileName())
        shellPort_.saveReportingFailure(currentGameFile());
}

} // namespace tvo
