/*
 * Builds the options dialog and keeps its controls and options_ in step. The constructor creates
 * the five tabs, and each control gets a handler that writes its value into options_ at once and
 * then calls notify, so changes take effect before OK is pressed. In the other direction
 * showValues copies options_ into the controls, with showing_ set so that this does not count as a
 * change by the user. It can run only after all the tabs are built. OK runs the ok_ callback,
 * refreshes the controls and closes the dialog.
 */
#include "game/shell/Torvalo_Options.h"

#include "game/shell/OptionCaptions.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <span>

namespace tvo {

namespace {

// Decodes UTF-8 despite its name; for plain ASCII text the result is the same.
QString latin(const char* text) { return QString::fromUtf8(text); }
QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The texts of one tab, matched by index to the pages the constructor creates.
struct TabInfo {
    const char* caption;
    // Stored on the page as its "tabKey" property, so a page can be identified apart from its
    // caption.
    const char* key;
    const char* tip;
};

// The order must follow the pages array in the constructor; a tab moved in only one of them would
// get another tab's caption and tip.
constexpr TabInfo tabInfo[] = {
    {"View", "OptionsViewTab", "Set options for the track view"},
    {"Game", "OptionsGameTab", "Set options for gameplay"},
    {"E-Mail", "OptionsE-MailTab", "Set options for E-Mail gameplay"},
    {"Game Log", "OptionsGameLogTab", "Set options for the Game Log"},
    {"Current Standings", "OptionsCurrentStandingsTab",
     "Set options for what is shown in the Current Standings grid"},
};

// Indexed by box number, like GameLogEntryCaptions and options_.GameLogOptionChk. An empty string
// means no tooltip. There must be a text for every box: a missing one at the end would be a null
// pointer, which arrayBox reads through. Entry 1 belongs to the box that createLogBoxes hides.
constexpr std::array<const char*, GameLogOptionCount> gameLogTips = {
    "Show game header entries (start date/time, rules, etc)",
    "",
    "Show current driver announcements",
    "Show leader announcements (at the start of each round)",
    "Show overtaking announcements",
    "Show the results of each car's start roll",
    "Show the results of each car's movement rolls",
    "Show the results of each car's collision rolls",
    "Show the results of each car's engine damagerolls",
    "Show the results of each car's road holding rolls",
    "Show the results of each car's pit stop roll",
    "Show each car's gear changes",
    "Show each car's movement amounts",
    "Show corner entry announcements",
    "Show corner stop announcements (stops made, remaining, etc)",
    "Show possible collision warnings",
    "Show possible engine damage warnings",
    "Show possible road holding damage warnings",
    "Show tire wear usage",
    "Show brake wear usage",
    "Show fuel wear usage",
    "Show bodywork wear usage",
    "Show engine wear usage",
    "Show road holding wear usage",
    "Show repair point usage",
    "Show spin out announcements",
    "Show pit announcements (entry, exit, etc)",
    "Show race completion announcements",
    "Show car retirement announcements",
    "Show game information or announcer comments",
    "Show driver comments",
    "Show lap completion announcements",
    "Show car start announcements",
};

// Indexed like CurrStandOptionCaptions, with the same rule as above: an empty string for no
// tooltip, and no entry left out.
constexpr std::array<const char*, CurrStandOptionCount> currStandTips = {
    "",
    "Show the lap the car is currently on",
    "Show the gap (in spaces) from the car to the leader",
    "Show the car's status (spun out, pitting, etc)",
    "Show the car's current \"speed\"",
    "Show the car's average \"speed\" for the current lap",
    "Show the length (in spaces) of the car's current lap",
    "Show how many spaces per round the car is averaging",
    "Show the car's position in relation to its starting grid position",
    "Show the car's position in relation to it's position in the last round",
    "Show the number of rounds the car has led",
    "Show the number of possible collisions the car has caused",
};

// The Game Log tab's columns, top to bottom: a box number, or a group label (-1 - label).
constexpr int leftLogColumn[] = {0, 2, 3, 4, -1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 30, 29};
// Here -2, -3 and -4 stand for labels 1, 2 and 3. Together the two columns hold each box from 0 to
// 32 once, except box 1. A box listed in neither would never be added to the grid and would be
// left without a parent.
constexpr int rightLogColumn[] = {-2, 15, 16, 17, -3, 18, 19, 20, 21, 22, 23, 24, -4, 32, 31, 25, 26, 27, 28};
// Indexed by the label number decoded from the negative column entries.
constexpr const char* logGroupLabels[] = {"Die Rolls", "Possible Wear Point Usage", "Wear Point Usage", "Car Status"};

// The page is created without a parent; the tab widget takes ownership when addTab is called.
QWidget* page(const char* frameName)
{
    auto* frame = new QWidget;
    frame->setObjectName(latin(frameName));
    return frame;
}

} // namespace

// The window flags give the dialog a title bar without the usual close button, so OK is the
// visible way out.
Torvalo_Options::Torvalo_Options(GameOptions& options, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , options_(options)
{
    setObjectName(QStringLiteral("Torvalo_Options"));
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("OptionsTabStrip"));
    // All the pages are built before any is added, and their order here is the order of the tabs.
    QWidget* pages[] = {createViewTab(), createGameTab(), createEMailTab(), createGameLogTab(), createStandingsTab()};
    for (int i = 0; i < 5; ++i) {
        const int index = tabs_->addTab(pages[i], latin(tabInfo[i].caption));
        tabs_->setTabToolTip(index, latin(tabInfo[i].tip));
        pages[i]->setProperty("tabKey", latin(tabInfo[i].key));
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    // Enter presses OK while no other button has taken over as the default.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &Torvalo_Options::okClicked);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // The dialog keeps the size its contents ask for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Must come after the tabs, because it reaches into controls from the View, E-Mail and Game
    // Log tabs.
    showValues();
}

// For options that are single members of GameOptions: the member pointer picks the field, and bind
// ties the check box to it. The box has no parent until the caller adds it to a layout.
QCheckBox* Torvalo_Options::box(const char* name, const char* caption, const char* tip, bool GameOptions::*field)
{
    auto* check = new QCheckBox(latin(caption));
    check->setObjectName(latin(name));
    // Tests the first character, so the tip may be empty but not null.
    if (*tip)
        check->setToolTip(latin(tip));
    bind(check, options_.*field);
    return check;
}

// The counterpart of box for options held in arrays. It takes a reference to the element, since a
// member pointer can name the array but not one of its entries.
QCheckBox* Torvalo_Options::arrayBox(const QString& name, std::string_view caption, const char* tip, bool& value)
{
    auto* check = new QCheckBox(text(caption));
    check->setObjectName(name);
    if (*tip)
        check->setToolTip(latin(tip));
    bind(check, value);
    return check;
}

// Ties a check box to its option both ways: the boxes_ entry lets showValues set the box, and the
// handler stores the user's clicks. The address of value is kept, so the option must stay in place
// for as long as the dialog exists.
void Torvalo_Options::bind(QCheckBox* check, bool& value)
{
    boxes_.emplace_back(check, &value);
    connect(check, &QCheckBox::toggled, this, [this, &value](bool on) {
        // Stored before notify, so that the changed_ callback already finds the new value in
        // options_.
        value = on;
        notify();
    });
}

QWidget* Torvalo_Options::createViewTab()
{
    QWidget* frame = page("OptionsFrm(0)");
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(box("ShowDieAnimChk", "Show Die Animation", "Show the \"rolling\" die effect",
                          &GameOptions::ShowDieAnimChk));
    layout->addWidget(box("AutoCenterChk", "Auto-Center Current Car",
                          "Automatically center the track view on the current car", &GameOptions::AutoCenterChk));
    layout->addWidget(box("AutoScrollChk", "Auto-Scroll During Moves",
                          "Automatically scroll the view if the car's move reaches the edge of the screen",
                          &GameOptions::AutoScrollChk));
    layout->addWidget(box("ShowDieIconsChk", "Show Die Icons on Lane",
                          "Show the small die icons on the lane during a car's \"shift\" phase",
                          &GameOptions::ShowDieIconsChk));
    layout->addWidget(box("BlinkCarChk", "Blinking Current Car", "Make the space beneath the current car \"blink\"",
                          &GameOptions::BlinkCarChk));
    layout->addWidget(box("ShowNextChk", "Show \"Next\" Spaces",
                          "Shade (in blue) spaces that are valid next moves for the current car",
                          &GameOptions::ShowNextChk));
    layout->addWidget(box("ShowFinalChk", "Show \"Final\" Space",
                          "Shade (in green) the space where the current car's roll will end",
                          &GameOptions::ShowFinalChk));
    layout->addWidget(box("FlashWearChk", "Flash On Wear Use", "Flash the screen (in red) when a wear point is used",
                          &GameOptions::FlashWearChk));
    layout->addWidget(box("FlashRetireChk", "Flash On Car Retirement",
                          "Flash the screen (in red) when a car retires from the race", &GameOptions::FlashRetireChk));
    layout->addWidget(box("ScrollBarChk", "Show Scroll Bars", "Show the scroll bars on the edges of the track view",
                          &GameOptions::ScrollBarChk));
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Track Detail"));
    label->setObjectName(QStringLiteral("TrackDetailLbl"));
    trackDetailCombo_ = new QComboBox;
    trackDetailCombo_->setObjectName(QStringLiteral("TrackDetailCombo"));
    // Filled before the signal is connected. Adding items to an empty combo box selects the first
    // one, and with the handler in place that would overwrite the stored detail level with 0.
    trackDetailCombo_->addItems({"Very Low", "Low", "Medium", "High", "Very High"});
    trackDetailCombo_->setToolTip(QStringLiteral("Set the level of detail shown in the track view"));
    connect(trackDetailCombo_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The level is stored as the position in the list, from 0 for "Very Low" to 4 for "Very
        // High". Reordering the items would change the meaning of stored values.
        options_.TrackDetailCombo = index;
        notify();
    });
    row->addWidget(label);
    row->addWidget(trackDetailCombo_);
    row->addStretch();
    layout->addLayout(row);
    // The stretch takes up the spare height, so the controls stay together at the top when another
    // tab is taller.
    layout->addStretch();
    return frame;
}

QWidget* Torvalo_Options::createGameTab()
{
    QWidget* frame = page("OptionsFrm(1)");
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(box("DriverCommChk", "Prompt For Driver Comment at the end of each Turn",
                          "Show a dialog asking for a comment before moving to the next player",
                          &GameOptions::DriverCommChk));
    layout->addWidget(box("UseMetricChk", "Use Metric Distances", "Convert distances to metric in statistics displays",
                          &GameOptions::UseMetricChk));
    layout->addWidget(box("AutoRollChk", "Auto-Roll Damage for Other Players",
                          "Automatically roll for possible damage to other players", &GameOptions::AutoRollChk));
    layout->addWidget(box("AutoSaveChk", "Auto-Save at the start of each Round",
                          "Automatically save the game as each round begins", &GameOptions::AutoSaveChk));
    // The empty tip leaves this box without a tooltip.
    layout->addWidget(box("WarnOvershootChk", "Warn on potential corner overshooting", "",
                          &GameOptions::WarnOvershootChk));
    layout->addStretch();
    return frame;
}

QWidget* Torvalo_Options::createEMailTab()
{
    QWidget* frame = page("OptionsFrm(2)");
    auto* layout = new QVBoxLayout(frame);
    enableEMailChk_ = box("EnableEMailChk", "Enable E-Mail Gaming", "Enable E-Mail gaming via your MAPI client",
                          &GameOptions::EnableEMailChk);
    // box has already connected the handler that stores the value, and Qt calls slots in the order
    // they were connected. applyEMailRules therefore reads the new setting from options_, not the
    // old one.
    connect(enableEMailChk_, &QCheckBox::toggled, this, &Torvalo_Options::applyEMailRules);
    QCheckBox* showMessage = box("ShowMessageChk", "Show Message Before Sending",
                                 "When sending an E-Mail game, show the message first", &GameOptions::ShowMessageChk);
    QCheckBox* autoMail = box("AutoMailChk", "Auto-Mail to Next Player",
                              "Automatically mail the game to the next player", &GameOptions::AutoMailChk);
    QCheckBox* autoCheck = box("AutoCheckMailChk", "Auto-Check Mail every",
                               "Automatically check the MAPI client for new E-Mailed games",
                               &GameOptions::AutoCheckMailChk);
    autoCheckMailTxt_ = new QLineEdit;
    autoCheckMailTxt_->setObjectName(QStringLiteral("AutoCheckMailTxt"));
    autoCheckMailTxt_->setAlignment(Qt::AlignCenter);
    autoCheckMailTxt_->setFixedWidth(40);
    autoCheckMailTxt_->setToolTip(QStringLiteral("Set the interval of auto-checking"));
    connect(autoCheckMailTxt_, &QLineEdit::textChanged, this, [this](const QString& minutes) {
        // The interval is kept as text and updated with every edit.
        options_.AutoCheckMailTxt = minutes.toStdString();
        notify();
    });
    auto* minutes = new QLabel(QStringLiteral("Minutes"));
    minutes->setObjectName(QStringLiteral("AutoCheckMailLbl"));
    // The list of controls that applyEMailRules switches on and off. The enabling box itself is
    // left out, as it could not be ticked again once disabled. This assignment replaces the whole
    // list, so it must come before createMailTransport, which appends to it.
    eMailControls_ = {showMessage, autoMail, autoCheck, autoCheckMailTxt_, minutes};
    auto* row = new QHBoxLayout;
    row->addWidget(autoCheck);
    row->addWidget(autoCheckMailTxt_);
    row->addWidget(minutes);
    row->addStretch();
    // The casts give the list one element type; with mixed pointer types the loop would not
    // compile.
    for (QWidget* w : {static_cast<QWidget*>(enableEMailChk_), static_cast<QWidget*>(showMessage),
                       static_cast<QWidget*>(autoMail)})
        layout->addWidget(w);
    layout->addLayout(row);
    layout->addLayout(createMailTransport());
    layout->addStretch();
    return frame;
}

// The text field version of box: the member pointer picks the string in options_ that follows each
// edit. Filling the field is left to showValues, which sets each of these fields by name, so a new
// one needs a line there too.
QLineEdit* Torvalo_Options::mailText(const char* name, const char* tip, std::string GameOptions::*field)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(latin(name));
    edit->setToolTip(latin(tip));
    connect(edit, &QLineEdit::textChanged, this, [this, field](const QString& text) {
        options_.*field = text.toStdString();
        notify();
    });
    return edit;
}

// Where mail is read from and the command that sends it: the user's own mail transport.
QLayout* Torvalo_Options::createMailTransport()
{
    maildirTxt_ = mailText("MaildirTxt", "The mail folder in which game files arrive", &GameOptions::MaildirTxt);
    // A placeholder is only displayed while the field is empty; it is not stored in options_.
    maildirTxt_->setPlaceholderText(QStringLiteral("~/Maildir"));
    sendCommandTxt_ = mailText("SendCommandTxt", "The sendmail-compatible command that sends game files",
                               &GameOptions::SendCommandTxt);
    sendCommandTxt_->setPlaceholderText(QStringLiteral("sendmail"));
    auto* browse = new QPushButton(QStringLiteral("Browse..."));
    browse->setObjectName(QStringLiteral("MaildirBrowseBtn"));
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Mail Folder (Maildir)"),
                                                                 maildirTxt_->text());
        // The folder is empty when the user cancels, and the old one then stays. Otherwise setText
        // sets off the field's own handler, which stores the new folder and notifies.
        if (!folder.isEmpty())
            maildirTxt_->setText(folder);
    });
    auto* maildirLbl = new QLabel(QStringLiteral("Mail Folder (Maildir)"));
    auto* sendLbl = new QLabel(QStringLiteral("Send Command"));
    auto* grid = new QGridLayout;
    grid->addWidget(maildirLbl, 0, 0);
    grid->addWidget(maildirTxt_, 0, 1);
    grid->addWidget(browse, 0, 2);
    grid->addWidget(sendLbl, 1, 0);
    // Spans two columns, so the field reaches as far as the right edge of the Browse button above
    // it.
    grid->addWidget(sendCommandTxt_, 1, 1, 1, 2);
    // Added to the controls from createEMailTab, so that these too follow "Enable E-Mail Gaming".
    for (QWidget* w : {static_cast<QWidget*>(maildirLbl), static_cast<QWidget*>(maildirTxt_),
                       static_cast<QWidget*>(browse), static_cast<QWidget*>(sendLbl),
                       static_cast<QWidget*>(sendCommandTxt_)})
        eMailControls_.push_back(w);
    return grid;
}

QWidget* Torvalo_Options::createGameLogTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(createLogBoxes());
    layout->addWidget(createLogSettings());
    return tab;
}

// Creates the check boxes in numerical order and then places them in the order of the two column
// tables, so the layout can change without touching the option numbers.
QGroupBox* Torvalo_Options::createLogBoxes()
{
    auto* frame = new QGroupBox(QStringLiteral("Show in Game Log"));
    frame->setObjectName(QStringLiteral("OptionsFrm(3)"));
    auto* grid = new QGridLayout(frame);
    // Indexed by box number, which lets the column tables refer to boxes directly.
    std::array<QCheckBox*, GameLogOptionCount> checks{};
    for (int i = 0; i < GameLogOptionCount; ++i)
        checks[static_cast<std::size_t>(i)] =
            arrayBox(QStringLiteral("GameLogOptionChk(%1)").arg(i), GameLogEntryCaptions[static_cast<std::size_t>(i)],
                     gameLogTips[static_cast<std::size_t>(i)], options_.GameLogOptionChk[static_cast<std::size_t>(i)]);
    // Box 1 is in neither column, so no layout would give it a parent. The frame takes ownership
    // and the box stays hidden, which means that the user cannot change its option here.
    checks[1]->setParent(frame);
    checks[1]->hide();
    // Lays out one column table from the top, using grid columns col and col + 1. In the left
    // table, boxes 0, 2, 3 and 4 take rows 0 to 3 across both columns, and -1 puts "Die Rolls" in
    // row 4. Boxes 5 to 10 follow in rows 5 to 10, indented into column 1, and box 11 in row 11 is
    // back at column 0.
    const auto fill = [&](std::span<const int> column, int col) {
        int row = 0;
        bool indent = false;
        for (int entry : column) {
            if (entry < 0) {
                // Label 0 needs the offset of one, as a plain 0 already means box 0: -1 gives 0
                // and -4 gives 3.
                const int label = -1 - entry;
                auto* caption = new QLabel(latin(logGroupLabels[label]));
                caption->setObjectName(QStringLiteral("GameLogOptionsLbl(%1)").arg(label));
                grid->addWidget(caption, row++, col, 1, 2);
                // Stays on for the boxes that follow, until box 11 or the end of the column.
                indent = true;
                continue;
            }
            // The die-roll group ends at box 10; the boxes below it are not indented.
            if (entry == 11)
                indent = false;
            // An indented box takes only the second grid column; the others start in the first and
            // span both.
            grid->addWidget(checks[static_cast<std::size_t>(entry)], row++, indent ? col + 1 : col, 1, indent ? 1 : 2);
        }
    };
    // Each table uses two grid columns, so the right one starts at 2.
    fill(leftLogColumn, 0);
    fill(rightLogColumn, 2);
    // The first column of each pair would otherwise shrink to nothing, because its contents all
    // span two columns; the minimum width is what makes the indent visible.
    grid->setColumnMinimumWidth(0, 16);
    grid->setColumnMinimumWidth(2, 16);
    return frame;
}

QGroupBox* Torvalo_Options::createLogSettings()
{
    auto* frame = new QGroupBox(QStringLiteral("Settings"));
    frame->setObjectName(QStringLiteral("OptionsFrm(5)"));
    auto* layout = new QHBoxLayout(frame);
    infoColorRdo_[0] = new QRadioButton(QStringLiteral("Standard Info Comments"));
    infoColorRdo_[0]->setToolTip(QStringLiteral("Show plain game information comments"));
    infoColorRdo_[1] = new QRadioButton(QStringLiteral("\"Color\" Info Comments"));
    infoColorRdo_[1]->setToolTip(QStringLiteral("Show \"color\" commentary from announcers"));
    for (int i = 0; i < 2; ++i) {
        infoColorRdo_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("InfoColorRdo(%1)").arg(i));
        layout->addWidget(infoColorRdo_[static_cast<std::size_t>(i)]);
    }
    // One handler is enough for the pair. The buttons share a parent and exclude each other, so
    // choosing the second switches the first off and stores false here, with a single notify for
    // each change.
    connect(infoColorRdo_[0], &QRadioButton::toggled, this, [this](bool on) {
        options_.StandardInfoComments = on;
        notify();
    });
    layout->addWidget(box("CollPrevRoundsChk", "Auto-Collapse Prev. Rounds",
                          "Automatically collapse previous rounds in the log", &GameOptions::CollPrevRoundsChk));
    return frame;
}

// Creates a box for each standings option and fills the grid downwards, six to a column.
QWidget* Torvalo_Options::createStandingsTab()
{
    QWidget* frame = page("OptionsFrm(4)");
    auto* grid = new QGridLayout(frame);
    for (int k = 0; k < CurrStandOptionCount; ++k) {
        const auto index = static_cast<std::size_t>(k);
        // Box 7, for example, goes to row 1 (7 % 6) of column 1 (7 / 6).
        grid->addWidget(arrayBox(QStringLiteral("CurrStandOptionChk(%1)").arg(k), CurrStandOptionCaptions[index],
                                 currStandTips[index], options_.CurrStandOptionChk[index]),
                        k % 6, k / 6);
    }
    // Row 6 lies below the last row of boxes and takes the spare height, which keeps the boxes
    // together at the top.
    grid->setRowStretch(6, 1);
    return frame;
}

// Copies options_ into the controls without calling changed_. Check boxes are covered by blocking
// their signals, the other controls by showing_.
void Torvalo_Options::showValues()
{
    showing_ = true;
    for (const auto& [check, value] : boxes_) {
        // Blocked for this one box until the end of the loop body, so neither its storing handler
        // nor applyEMailRules runs.
        const QSignalBlocker quiet(check);
        check->setChecked(*value);
    }
    // From here on signals are not blocked. The handlers run and write back the value just read,
    // and notify stays silent because showing_ is set.
    trackDetailCombo_->setCurrentIndex(options_.TrackDetailCombo);
    autoCheckMailTxt_->setText(QString::fromStdString(options_.AutoCheckMailTxt));
    maildirTxt_->setText(QString::fromStdString(options_.MaildirTxt));
    sendCommandTxt_->setText(QString::fromStdString(options_.SendCommandTxt));
    // Checking one button also unchecks the other.
    infoColorRdo_[options_.StandardInfoComments ? 0 : 1]->setChecked(true);
    // Called directly, because the blocked signal of the enabling box did not trigger it.
    applyEMailRules();
    showing_ = false;
}

// The values of Tab are used as tab positions, so they must follow the order of the pages in the
// constructor.
void Torvalo_Options::selectTab(Tab tab) { tabs_->setCurrentIndex(tab); }

// The e-mail controls follow "Enable E-Mail Gaming"; their values stay as they are.
void Torvalo_Options::applyEMailRules()
{
    const bool on = options_.EnableEMailChk;
    for (QWidget* control : eMailControls_)
        control->setEnabled(on);
    QPalette palette = autoCheckMailTxt_->palette();
    // The field's background is set by hand: white while e-mail is enabled, and the button colour
    // while it is not. Only Base is changed, so the button colour can still be read from the same
    // palette next time.
    palette.setColor(QPalette::Base, on ? QColor(Qt::white) : palette.color(QPalette::Button));
    autoCheckMailTxt_->setPalette(palette);
}

void Torvalo_Options::okClicked()
{
    // The callback is optional. It runs while the dialog is still open, and showValues then picks
    // up whatever it changed in options_.
    if (ok_)
        ok_();
    showValues();
    accept();
}

// Reports a change by the user. Handlers call it after storing their value; it does nothing while
// showValues fills the controls or when no callback is set.
void Torvalo_Options::notify()
{
    if (!showing_ && changed_)
        changed_();
}

// Turns down requests to close the window, so it stays open until the dialog itself finishes, as
// okClicked does through accept.
void Torvalo_Options::closeEvent(QCloseEvent* event) { event->ignore(); }

} // namespace tvo
