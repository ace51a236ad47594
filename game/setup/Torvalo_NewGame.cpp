/*
 * Drives the New Game dialog: user actions change setup_, and render then copies the slot model
 * back onto the widgets, all slots at once, since one selection can alter several. The constructor
 * builds the controls first, then fills the team, class and track lists and applies the first
 * choices by hand. canStart decides whether OK is enabled and is tested again in onOk, which takes
 * the final game type, class and track from the combo boxes. The Edit Team and team file dialogs
 * feed their results back through AddNewTeam and UpdateTeamList, each followed by a render.
 */
#include "game/setup/Torvalo_NewGame.h"

#include "game/files/ClassFileReader.h"
#include "game/files/ColorShade.h"
#include "game/setup/QtTeamPicture.h"
#include "game/setup/TeamFileList.h"
#include "game/setup/Torvalo_EditTeam.h"
#include "game/setup/Torvalo_EditTeamFileList.h"
#include "game/setup/Torvalo_Rules.h"
#include "pictures/Pictures.h"
#include "platform/MessageBox.h"
#include "platform/QtColor.h"
#include "platform/QtDialogLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace tvo {
namespace {

// checkDriver shows this when the model refuses a check; onOk shows the MAPI text below, which
// warns but does not stop the game.
constexpr const char* MaxDriversTitle = "Maximum Drivers Selected";
constexpr const char* MaxDriversText =
    "The number of selected drivers is currently equal to the number of \r\n"
    "starting grid spaces on the currently-selected track.\r\n"
    "If you wish to include more drivers in the race, please choose a\r\n"
    "track file with more starting grid spaces.";

constexpr const char* MapiNotFoundTitle = "MAPI Not Found";
constexpr const char* MapiNotFoundText =
    "You have chosen to create an E-Mail game, but your system does\r\n"
    "not appear to be MAPI-enabled. E-Mail functions will be disabled.\r\n"
    "To partake in this E-Mail game you will have to manually save and\r\n"
    "mail the file to the next player.";

QString qs(const std::string& s) { return QString::fromStdString(s); }

QLabel* headerLabel(QWidget* parent, int index, const char* caption, int top)
{
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(controlName("NewGameLbl", index));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    placeTwips(label, 300, top, 1095, 255);
    return label;
}

QComboBox* list(QWidget* parent, const char* name, int top, const char* tip)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setToolTip(QString::fromLatin1(tip));
    placeTwips(combo, 1500, top, 2895, 315);
    return combo;
}

// A colour, or the button face for none.
void showFill(QWidget* widget, const std::optional<int>& colour)
{
    showColour(widget, colour.value_or(static_cast<int>(fromQColor(widget->style()->standardPalette().color(QPalette::Button)))));
}

// Black or white text on a colour; a disabled control keeps the style's grey text, so that
// an empty slot's driver boxes look as unusable as they are.
void showTextColour(QWidget* widget, const std::optional<int>& back)
{
    QPalette palette = widget->palette();
    const QColor text = back && !isLightColor(*back) ? Qt::white : Qt::black;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    widget->setPalette(palette);
}

} // namespace

Torvalo_NewGame::Torvalo_NewGame(NewGameSetup& setup, NewGameServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      setup_(setup), services_(std::move(services))
{
    setObjectName(QStringLiteral("Torvalo_NewGame"));
    setWindowTitle(QStringLiteral("New Game"));
    setModal(true);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25));
    fixTwipsSize(this, 6495, 7425);
    // The rules are loaded before loadLists, whose chooseRaceType call applies the race length to
    // them. The builders come before the lists are filled, as the filling steps write into their
    // widgets.
    setup_.rules.load(services_.settings);
    buildHeader();
    buildSlots();
    buildButtons();
    UpdateTeamList();
    loadLists();
    render();
    centreOver(this, parent);
}

void Torvalo_NewGame::buildHeader()
{
    headerLabel(this, 10, "Game Type", 240);
    headerLabel(this, 11, "Race Class", 600);
    headerLabel(this, 12, "Race Type", 960);
    headerLabel(this, 13, "Circuit", 1320);
    gameType_ = list(this, "GameTypeCombo", 180, "Select the type of game to be played");
    raceClass_ = list(this, "RaceClassCombo", 540, "Select which race class to use");
    raceType_ = list(this, "RaceTypeCombo", 900, "Select the type/length of race");
    track_ = list(this, "TrackCombo", 1260, "Select the track to race on");
    gameType_->addItem(QStringLiteral("Local"));
    if (services_.emailGaming) gameType_->addItem(QStringLiteral("E-Mail"));
    // The row number is the lap count, so the blank row 0 means no race length and keeps OK
    // disabled through canStart.
    for (const char* type : {"", "1 Lap Race", "2 Lap Race", "3 Lap Race"}) raceType_->addItem(QString::fromLatin1(type));
    // Qt sends activated for a user's choice, not for setCurrentIndex, so filling and rendering
    // the lists do not come back through these handlers. A combo row indexes classes_ or tracks_
    // directly because loadLists adds the entries in the same order.
    connect(gameType_, &QComboBox::activated, this, [this](int i) { setup_.gameType = i; });
    connect(raceClass_, &QComboBox::activated, this, [this](int i) { setup_.classFile = classes_.at(i).fileName; });
    connect(raceType_, &QComboBox::activated, this, &Torvalo_NewGame::chooseRaceType);
    connect(track_, &QComboBox::activated, this, &Torvalo_NewGame::chooseTrack);

    auto* editList = new QPushButton(QStringLiteral("Edit Team List"), this);
    editList->setObjectName(QStringLiteral("EditTeamListBtn"));
    placeTwips(editList, 4440, 180, 1935, 315);
    connect(editList, &QPushButton::clicked, this, &Torvalo_NewGame::editTeamList);
    auto* rules = new QPushButton(QStringLiteral("Rules"), this);
    rules->setObjectName(QStringLiteral("RulesBtn"));
    rules->setToolTip(QStringLiteral("Modify the default rules for the game"));
    placeTwips(rules, 4440, 900, 975, 315);
    connect(rules, &QPushButton::clicked, this, &Torvalo_NewGame::showRules);
    numPlayers_ = new QLabel(QStringLiteral("Number of Players"), this);
    numPlayers_->setObjectName(QStringLiteral("NumPlayersLbl"));
    placeTwips(numPlayers_, 4440, 1320, 1635, 195 + 30);
}

void Torvalo_NewGame::buildSlots()
{
    for (int p = 0; p < 2; ++p) {
        auto* page = new QFrame(this);
        page->setObjectName(controlName("TeamFrm", p));
        placeTwips(page, 60, 1740, 6435, 4755);
        pages_[p] = page;
    }
    // Both page frames must exist first, since they become the parents of the slot widgets. Slot 7
    // goes to page 7 / 5 = 1 and, in buildSlot, to row 7 % 5 = 2, which is 1920 twips down.
    for (int s = 0; s < TeamSlotsModel::SlotCount; ++s) buildSlot(s, pages_[s / TeamSlotsModel::SlotsPerPage]);
    for (int p = 0; p < 2; ++p) {
        auto* arrow = new QToolButton(this);
        arrow->setObjectName(p == 0 ? QStringLiteral("PrevTeamsBtn") : QStringLiteral("NextTeamsBtn"));
        arrow->setToolTip(p == 0 ? QStringLiteral("Show the first 5 teams") : QStringLiteral("Show the next 5 teams"));
        arrow->setIcon(QIcon(windowImage(p == 0 ? QStringLiteral("PrevTeams") : QStringLiteral("NextTeams"), devicePixelRatioF())));
        arrow->setAutoRaise(true);
        placeTwips(arrow, 6120, p == 0 ? 1440 : 6540, 255, 255);
        connect(arrow, &QToolButton::clicked, this, [this, p] {
            page_ = p == 0 ? 0 : 1;
            renderPages();
        });
        (p == 0 ? prevTeams_ : nextTeams_) = arrow;
    }
}

// The frame is made first so that the widgets created after it stack above it; each colour label
// comes before its check box for the same reason. Driver boxes are numbered across all slots:
// driver d of slot s is 2 * s + d, so slot 3 owns boxes 6 and 7, and renderDriver reverses this
// with k / 2 and k % 2.
void Torvalo_NewGame::buildSlot(int s, QWidget* page)
{
    const int y0 = 960 * (s % TeamSlotsModel::SlotsPerPage);
    SlotWidgets& w = slots_[s];
    w.box = new QFrame(page);
    w.box->setObjectName(controlName("TeamBox", s));
    placeTwips(w.box, 0, y0, 6375, 915);
    w.label = new QLabel(QStringLiteral("Team %1").arg(s + 1), page);
    w.label->setObjectName(controlName("NewGameLbl", s));
    w.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    w.label->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // The caption "Team 10" gets a wider label that starts further left; both kinds end at 855
    // twips (60 + 795 and 180 + 675), so the captions stay aligned.
    placeTwips(w.label, s == 9 ? 60 : 180, y0 + 60, s == 9 ? 795 : 675, 255);
    w.logo = new QLabel(page);
    w.logo->setObjectName(controlName("TeamImage", s));
    w.logo->setToolTip(QStringLiteral("Team Logo"));
    placeTwips(w.logo, 900, y0 + 60, 480, 360);
    w.list = new QComboBox(page);
    w.list->setObjectName(controlName("TeamCombo", s));
    if (s >= TeamSlotsModel::SlotsPerPage) w.list->setToolTip(QStringLiteral("Select a team to participate in the race"));
    placeTwips(w.list, 1440, y0 + 90, 2895, 315);
    connect(w.list, &QComboBox::activated, this, [this, s](int entry) {
        setup_.teamSlots.select(s, entry);
        render();
    });
    w.edit = new QPushButton(QStringLiteral("Edit Team"), page);
    w.edit->setObjectName(controlName("EditTeamBtn", s));
    w.edit->setToolTip(QStringLiteral("Edit or create new team properites"));
    placeTwips(w.edit, 5340, y0 + 90, 975, 315);
    connect(w.edit, &QPushButton::clicked, this, [this, s] { editTeam(s); });
    for (int d = 0; d < 2; ++d) {
        const int k = 2 * s + d;
        w.pictures[d] = new QLabel(page);
        w.pictures[d]->setObjectName(controlName("DriverImage", k));
        w.pictures[d]->setToolTip(d == 0 ? QStringLiteral("Driver 1's Picture") : QStringLiteral("Driver 2's Picture"));
        placeTwips(w.pictures[d], d == 0 ? 900 : 3600, y0 + 480, 480, 360);
        w.colours[d] = new QLabel(page);
        w.colours[d]->setObjectName(controlName("DriverColorBox", k));
        placeTwips(w.colours[d], d == 0 ? 1380 : 4080, y0 + 480, 2235, 375);
        w.checks[d] = new QCheckBox(page);
        w.checks[d]->setObjectName(controlName("TeamChk", k));
        w.checks[d]->setToolTip(QStringLiteral("Select the driver to participate in the race"));
        placeTwips(w.checks[d], d == 0 ? 1440 : 4140, y0 + 570 - 30, 2115, 195 + 60);
        connect(w.checks[d], &QCheckBox::clicked, this, [this, k](bool on) { checkDriver(k, on); });
    }
}

void Torvalo_NewGame::buildButtons()
{
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    placeTwips(cancel, 4320, 6960, 975, 375);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OKBtn"));
    ok_->setDefault(true);
    placeTwips(ok_, 5400, 6960, 975, 375);
    connect(ok_, &QPushButton::clicked, this, &Torvalo_NewGame::onOk);
}

// Adding rows to an empty combo box makes row 0 current without sending activated, so the matching
// values are put into setup_ by hand: the first class, one lap and the first track. When there are
// no class or no track files, that step is skipped and canStart keeps OK disabled.
void Torvalo_NewGame::loadLists()
{
    classes_ = fileEntries(services_.paths, DataFolder::Classes);
    tracks_ = fileEntries(services_.paths, DataFolder::Tracks);
    for (const FileEntry& e : classes_) raceClass_->addItem(qs(e.caption), qs(e.fileName));
    for (const FileEntry& e : tracks_) track_->addItem(qs(e.caption), qs(e.fileName));
    setup_.gameType = GameType::Local;
    if (!classes_.empty()) setup_.classFile = classes_.front().fileName;
    raceType_->setCurrentIndex(1);
    chooseRaceType(1);
    if (!tracks_.empty()) chooseTrack(0);
}

// Also serves as the team file dialog's callback, so it reads the included teams afresh on each
// call. The model's rebuild empties the slots, so teams chosen earlier have to be chosen again.
void Torvalo_NewGame::UpdateTeamList()
{
    setup_.teamSlots.UpdateTeamList(readIncludedTeams(services_.paths, services_.settings));
    render();
}

void Torvalo_NewGame::chooseRaceType(int index)
{
    setup_.laps = index;
    setup_.rules.applyRaceLength(index);
    render();
}

// Takes the driver limit from the track file. Drivers already checked stay checked when a track
// with fewer places is chosen; canStart then holds OK back until enough are unchecked. An index
// outside tracks_, such as -1, changes nothing.
void Torvalo_NewGame::chooseTrack(int index)
{
    if (index < 0 || index >= static_cast<int>(tracks_.size())) return;
    setup_.trackFile = tracks_[index].fileName;
    setup_.teamSlots.setMaxPlayers(startPositionCount(services_.paths, setup_.trackFile));
    numPlayers_->setText(QStringLiteral("%1 Players max.").arg(setup_.teamSlots.MaxPlayers()));
    render();
}

void Torvalo_NewGame::checkDriver(int box, bool on)
{
    if (!setup_.teamSlots.setChecked(box, on)) {
        // Qt has already ticked the box by the time clicked arrives, so this render takes the tick
        // off before the message box opens.
        render();
        services_.boxes.MsgBox(MaxDriversText, vbOKOnly + vbExclamation, MaxDriversTitle);
    }
    render();
}

void Torvalo_NewGame::render()
{
    // buildButtons creates ok_ after the other widgets, so a null here means that widgets used
    // below may not exist yet.
    if (!ok_) return;
    const std::vector<std::string> entries = setup_.teamSlots.entries();
    for (int s = 0; s < TeamSlotsModel::SlotCount; ++s) {
        QComboBox* combo = slots_[s].list;
        const QSignalBlocker block(combo);
        // Rows are rebuilt when their number changed, for example from 5 to 6 after a new team;
        // otherwise the texts are rewritten in place, which covers different names in equal
        // number. renderSlot must follow, because clear drops the current row.
        if (combo->count() != static_cast<int>(entries.size())) {
            combo->clear();
            for (const std::string& name : entries) combo->addItem(qs(name));
        } else {
            for (int e = 0; e < combo->count(); ++e) combo->setItemText(e, qs(entries[e]));
        }
        renderSlot(s);
    }
    renderPages();
    const bool over = setup_.teamSlots.DriversSelected() > setup_.teamSlots.MaxPlayers();
    QPalette palette = numPlayers_->palette();
    // WindowText may still be red from an earlier render, so the normal colour comes from Text,
    // which is not altered here. With 12 drivers checked and 10 places the label turns red.
    palette.setColor(QPalette::WindowText, over ? Qt::red : palette.color(QPalette::Text));
    numPlayers_->setPalette(palette);
    ok_->setEnabled(canStart());
}

void Torvalo_NewGame::renderSlot(int s)
{
    const TeamSlot& slot = setup_.teamSlots.slot(s);
    SlotWidgets& w = slots_[s];
    w.list->setCurrentIndex(slot.entry);
    w.list->setEnabled(slot.listEnabled);
    w.edit->setEnabled(slot.editEnabled);
    showFill(w.box, slot.colour);
    showFill(w.label, slot.colour);
    showTextColour(w.label, slot.colour);
    w.logo->setVisible(slot.picture.has_value());
    // The logo label is 480 by 360 twips, which at 15 twips to the pixel is the 32 by 24 pixels
    // used here.
    if (slot.picture) w.logo->setPixmap(teamPicture(services_.paths, *slot.picture, StockTeamPicture).scaled(32, 24));
    renderDriver(2 * s);
    renderDriver(2 * s + 1);
}

// Setting the check state here does not reach checkDriver: that is connected to clicked, which
// setChecked does not send, and the blocker silences the box's other signals.
void Torvalo_NewGame::renderDriver(int k)
{
    const DriverBox& box = setup_.teamSlots.box(k);
    SlotWidgets& w = slots_[k / 2];
    QCheckBox* check = w.checks[k % 2];
    const QSignalBlocker block(check);
    check->setText(qs(box.caption));
    check->setChecked(box.checked);
    check->setEnabled(box.enabled);
    showFill(check, box.colour);
    showTextColour(check, box.colour);
    showFill(w.colours[k % 2], box.colour);
    w.pictures[k % 2]->setVisible(box.picture.has_value());
    if (box.picture) w.pictures[k % 2]->setPixmap(teamPicture(services_.paths, *box.picture, StockDriverPicture).scaled(32, 24));
}

// Both frames cover the same rectangle, so one is shown at a time. The next button also waits for
// the model's nextPageOpen, while the previous button depends on the page alone.
void Torvalo_NewGame::renderPages()
{
    pages_[0]->setVisible(page_ == 0);
    pages_[1]->setVisible(page_ == 1);
    prevTeams_->setVisible(page_ == 1);
    nextTeams_->setVisible(page_ == 0 && setup_.teamSlots.nextPageOpen());
}

// Equality passes: 10 drivers on 10 places may start, 11 may not. The tests for empty lists also
// keep the at() calls in onOk within range.
bool Torvalo_NewGame::canStart() const
{
    return setup_.teamSlots.anyDriverChecked() && !classes_.empty() && !tracks_.empty() && setup_.laps >= 1 &&
           setup_.teamSlots.DriversSelected() <= setup_.teamSlots.MaxPlayers();
}

void Torvalo_NewGame::editTeam(int slot)
{
    // When the class file is not found or gives no header, the dialog still opens, with an empty
    // car shape.
    const auto classFile = services_.paths.find(DataFolder::Classes, setup_.classFile);
    const auto header = classFile ? ClassFileReader::readHeaderAndShape(*classFile) : std::nullopt;
    Torvalo_EditTeam dialog(services_.paths, services_.files, services_.boxes,
                            header ? header->CarShape : std::vector<ShapePoly>{}, this);
    // For a slot without a team the dialog keeps its placeholder names, so the same button also
    // creates a new team.
    if (const Team* team = setup_.teamSlots.teamOf(slot)) dialog.fill(*team);
    dialog.exec();
    if (dialog.saved()) setup_.teamSlots.AddNewTeam(*dialog.saved(), slot);
    render();
}

void Torvalo_NewGame::editTeamList()
{
    Torvalo_EditTeamFileList dialog(services_.paths, services_.settings, [this] { UpdateTeamList(); }, this);
    dialog.exec();
}

void Torvalo_NewGame::showRules()
{
    Torvalo_Rules dialog(setup_.rules, &services_.settings, parentWidget() ? parentWidget() : this);
    dialog.setFramesEnabled(true);
    dialog.exec();
}

void Torvalo_NewGame::onOk()
{
    if (!canStart()) return;
    setup_.gameType = gameType_->currentIndex();
    setup_.classFile = classes_.at(raceClass_->currentIndex()).fileName;
    setup_.trackFile = tracks_.at(track_->currentIndex()).fileName;
    // A missing mailAvailable function counts as no mail support. It is called for e-mail games
    // only, and the dialog is accepted whether or not the warning appears.
    if (setup_.gameType == GameType::EMail && !(services_.mailAvailable && services_.mailAvailable()))
        services_.boxes.MsgBox(MapiNotFoundText, vbOKOnly + vbExclamation, MapiNotFoundTitle);
    accept();
}

} // namespace tvo
