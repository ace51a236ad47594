#include "game/shell/Torvalo.h"

#include "pictures/Pictures.h"
#include "platform/FileDialogPort.h"
#include "game/view/QtDrawArea.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>
#include <QToolBar>

namespace tvo {

namespace {

constexpr int ToolbarHeight = 24;
constexpr const char* GameFileFilter = "All Files (*.*)|*.*|Game Files (*.tvo)|*.tvo";

struct ModeButton {
    ViewMode mode;
    const char* text;
    const char* tip;
};

constexpr ModeButton modeButtons[] = {
    {ViewMode::Select, "Select", "Select a car, space or corner"},
    {ViewMode::ZoomView, "Zoom View", "Zoom the view in and out"},
    {ViewMode::TranslateView, "Translate View", "Drag the view window"},
};

QAction* toolButton(QToolBar* bar, const char* key, const char* text, const char* tip)
{
    QAction* action = bar->addAction(toolBarIcon(QString::fromLatin1(key)), QString::fromLatin1(text));
    action->setObjectName(QString::fromLatin1(key));
    action->setToolTip(QString::fromLatin1(tip));
    return action;
}

} // namespace

void Torvalo::createMenus()
{
    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    game->setObjectName(QStringLiteral("MnuGame"));
    QAction* newGame = game->addAction(QStringLiteral("&New Game"), this, &Torvalo::NewGame);
    newGame->setObjectName(QStringLiteral("MnuNewGame"));
    mnuSaveGame_ = game->addAction(QStringLiteral("&Save Game"), this, &Torvalo::saveGame);
    mnuSaveGame_->setObjectName(QStringLiteral("MnuSaveGame"));
    mnuSaveGame_->setEnabled(false);
    mnuTrackInfo_ = game->addAction(QStringLiteral("&Track Info"), this, &Torvalo::ShowTrackInfo);
    mnuTrackInfo_->setObjectName(QStringLiteral("MnuTrackInfo"));
    mnuTrackInfo_->setEnabled(false);
    game->addSeparator();
    QAction* exit = game->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("MnuExit"));
    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("MnuTools"));
    QAction* options = tools->addAction(QStringLiteral("&Options"), this, &Torvalo::ShowOptions);
    options->setObjectName(QStringLiteral("MnuOptions"));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("MnuHelp"));
    QAction* about = help->addAction(QStringLiteral("&About"), this, &Torvalo::showAbout);
    about->setObjectName(QStringLiteral("MnuAbout"));
}

void Torvalo::createToolbar()
{
    toolbar_ = addToolBar(QStringLiteral("Toolbar"));
    toolbar_->setObjectName(QStringLiteral("TorvaloToolbar"));
    toolbar_->setMovable(false);
    toolbar_->setFixedHeight(ToolbarHeight);
    toolbar_->setIconSize(QSize(16, 16));
    QAction* newGame = toolButton(toolbar_, "NewGame", "New Game", "Start a New Game");
    connect(newGame, &QAction::triggered, this, &Torvalo::NewGame);
    saveGameButton_ = toolButton(toolbar_, "SaveGame", "Save Game", "Save the current Game to disk");
    saveGameButton_->setEnabled(false);
    connect(saveGameButton_, &QAction::triggered, this, &Torvalo::saveGame);
    toolbar_->addSeparator();
    modeGroup_ = new QActionGroup(this);
    for (std::size_t i = 0; i < modeButtons_.size(); ++i) {
        const ModeButton& b = modeButtons[i];
        const std::string_view key = viewModeKey(b.mode);
        QAction* button = toolButton(toolbar_, std::string(key).c_str(), b.text, b.tip);
        button->setCheckable(true);
        modeGroup_->addAction(button);
        connect(button, &QAction::triggered, this, [this, mode = b.mode] { setMode(mode); });
        modeButtons_[i] = button;
    }
    modeButtons_[0]->setChecked(true);
    toolbar_->addSeparator();
    QAction* options = toolButton(toolbar_, "Options", "Options", "Modify the program options");
    connect(options, &QAction::triggered, this, &Torvalo::ShowOptions);
}

void Torvalo::setMode(ViewMode mode)
{
    viewport_.Mode = mode;
    modeButtons_[static_cast<std::size_t>(mode)]->setChecked(true);
    drawArea_->setCursor(modeCursor());
}

bool Torvalo::askSaveFileName()
{
    FileDialogRequest request;
    request.title = "Save Game";
    request.initDir = platform_.paths.folderForWriting(DataFolder::Games).string();
    request.fileName = currentGameFile();
    request.filters = parseFilterList(GameFileFilter);
    request.filterIndex = 2;
    request.overwritePrompt = true;
    const std::optional<FileDialogResult> chosen = platform_.fileDialog.ShowSave(request);
    if (!chosen)
        return false;
    setCurrentGameFile(chosen->path);
    return true;
}

void Torvalo::saveGame()
{
    if (currentGameFile().empty() && !askSaveFileName())
        return;
    shellPort_.saveReportingFailure(currentGameFile());
    drawArea_->setFocus();
}

} // namespace tvo
