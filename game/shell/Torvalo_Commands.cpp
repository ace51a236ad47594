/*
 * Carries out the toolbar's commands for the main window. createToolbar() connects the toolbar's
 * clicks to toolbarButtonClick(), which looks the key up in a table of window methods and then
 * returns the focus to the draw area. The remaining methods keep the view mode in step with its
 * button and cursor, switch single buttons on or off, and show the dialogs for rules, driver
 * comments and the e-mail address, passing on what was chosen.
 */
#include "game/shell/Torvalo.h"

#include "game/setup/Torvalo_Rules.h"
#include "game/shell/Torvalo_DriverComm.h"
#include "game/shell/Torvalo_SelectEmail.h"
#include "game/shell/TorvaloToolbar.h"
#include "game/view/QtDrawArea.h"
#include "game/view/TrackView.h"

#include <QAction>
#include <QActionGroup>

#include <functional>
#include <map>

namespace tvo {

namespace {

constexpr std::string_view WaitingPrefix = "Waiting";

// Leading spaces are skipped: "  Waiting for Ann" has its first other character at 2, and the rest
// starts with the prefix. An empty or blank text gives npos, which must be ruled out first because
// substr() would throw on it.
bool isWaitingRow(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first != std::string::npos && std::string_view(text).substr(first).starts_with(WaitingPrefix);
}

// Fields not set here keep the defaults of GameLogRow.
GameLogRow logRow(GameLogEntryType type, GameLogIcon icon, std::string text, BgrColor color)
{
    GameLogRow row;
    row.EntryType = type;
    row.IconNumber = icon;
    row.Text = std::move(text);
    row.CellForeColor = color;
    return row;
}

} // namespace

void Torvalo::createToolbar()
{
    toolbar_ = new TorvaloToolbar(this);
    addToolBar(toolbar_);
    saveGameButton_ = toolbar_->button("SaveGame");
    saveGameButton_->setEnabled(false);
    // Before a game exists only part of the entries is offered, and the e-mail option decides on
    // the mail check.
    toolbar_->showBeforeFirstGame(options_.EnableEMailChk);
    connect(toolbar_, &TorvaloToolbar::buttonClick, this, &Torvalo::toolbarButtonClick);
}

// Runs the command of the clicked entry, then gives the track view the focus.
void Torvalo::toolbarButtonClick(const QString& key)
{
    // The keys must be spelled as in the toolbar table, since a click arrives with the entry's
    // key.
    const std::map<QString, std::function<void()>> commands{
        {QStringLiteral("NewGame"), [this] { NewGame(); }},
        {QStringLiteral("LoadGame"), [this] { LoadGame(); LoadRecentGames(); }},
        {QStringLiteral("SaveGame"), [this] { saveGame(); }},
        {QStringLiteral("GameRules"), [this] { GameRules(); }},
        {QStringLiteral("TrackInfo"), [this] { ShowTrackInfo(); }},
        {QStringLiteral("RefreshView"), [this] { viewPort_.RefreshView(0); }},
        {QStringLiteral("CenterView"), [this] { viewport_.CenterViewOnOrigin(); }},
        {QStringLiteral("CenterCar"), [this] { viewPort_.CenterOnCar(race_.CurrCar); }},
        {QStringLiteral("HideCars"), [this] {
             // Qt switches a checkable action before it emits triggered, so isChecked() already
             // gives the new state.
             trackView_->setHideCars(toolbar_->button("HideCars")->isChecked());
             viewPort_.RefreshView(0);
         }},
        {QStringLiteral("Select"), [this] { setMode(ViewMode::Select); }},
        {QStringLiteral("ZoomView"), [this] { setMode(ViewMode::ZoomView); }},
        {QStringLiteral("TranslateView"), [this] { setMode(ViewMode::TranslateView); }},
        {QStringLiteral("DriverComment"), [this] { DriverComment(); }},
        {QStringLiteral("SendMail"), [this] { mail_.GameFileSend(); }},
        {QStringLiteral("CheckMail"), [this] { mail_.GameFileRetrieve(); }},
        {QStringLiteral("Options"), [this] { ShowOptions(); }},
    };
    // A key without a command runs nothing, but the focus still moves to the draw area.
    if (const auto command = commands.find(key); command != commands.end())
        command->second();
    FocusDrawArea();
}

void Torvalo::FocusDrawArea()
{
    if (drawArea_->isVisible())
        drawArea_->setFocus();
}

void Torvalo::setMode(ViewMode mode)
{
    viewport_.Mode = mode;
    // Needed when the mode is set by other means than a click. setChecked() emits no triggered, so
    // this does not come back through toolbarButtonClick().
    toolbar_->button(viewModeKey(mode))->setChecked(true);
    drawArea_->setCursor(modeCursor());
}

void Torvalo::setMailButtonsVisible(bool visible) { toolbar_->setMailEntriesVisible(visible); }

void Torvalo::setSendMailEnabled(bool enabled) { toolbar_->button("SendMail")->setEnabled(enabled); }

void Torvalo::setDriverCommentEnabled(bool enabled) { toolbar_->button("DriverComment")->setEnabled(enabled); }

void Torvalo::GameRules()
{
    Torvalo_Rules::showReadOnly(this, race_.Rules);
    repaintWindow();
}

std::string Torvalo::askDriverComment(bool offerDontAsk)
{
    const Torvalo_DriverComm::Answer answer = Torvalo_DriverComm::ask(this, offerDontAsk);
    // Cancel returns a default answer, so the option is changed only after OK with the box ticked.
    if (answer.dontAskAgain) {
        options_.DriverCommChk = false;
        optionsChanged();
    }
    repaintWindow();
    return answer.comment;
}

// The comment goes over a last "Waiting" row, which is then written again below it.
void Torvalo::DriverComment()
{
    // Without the offer the box stays hidden and unticked, so this path leaves the option alone.
    const std::string comment = askDriverComment(false);
    // The car is looked up after the dialog has closed; without a current car the comment is
    // dropped.
    const Car* car = race_.currentCar();
    if (comment.empty() || !car)
        return;
    const std::vector<GameLogRow> rows = logPort_.rows();
    std::optional<std::string> waiting;
    // The text is copied before the comment is written, as that write takes the row's place. With
    // a last row "Waiting for Ann" and the comment "Hi" by Bob, the log ends with "     Bob: Hi"
    // and then "Waiting for Ann" again.
    if (!rows.empty() && isWaitingRow(rows.back().Text))
        waiting = rows.back().Text;
    logPort_.WriteToGameLog(logRow(GameLogEntryType::DriverComments, GameLogIcon::DriverComment,
                                   "     " + car->DriverName + ": " + comment, GameLogColor::Blue));
    if (waiting)
        logPort_.WriteToGameLog(logRow(GameLogEntryType::AlwaysShown, GameLogIcon::Waiting, *waiting, GameLogColor::Black));
}

void Torvalo::SelectLocalEMail(const std::vector<std::string>& addresses)
{
    setLocalEMail(Torvalo_SelectEmail::choose(this, addresses));
}

} // namespace tvo
