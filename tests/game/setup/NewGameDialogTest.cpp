/*
 * Runs the new game dialog and the dialogs reached from it, on a small program folder with one
 * class, one track and eight teams. Tests look controls up by name, act on them as a user would
 * and check the widgets, the shared NewGameSetup and the stored settings. Modal dialogs block the
 * click that opens them, so the code that will operate them is queued with onNextModal()
 * beforehand. The last test runs the whole flow, from new game through pit order to the build
 * callback, and then cancels it.
 */
#include "game/setup/QtNewGameFlow.h"
#include "game/setup/Torvalo_AddressBook.h"
#include "game/setup/Torvalo_NewGame.h"
#include "game/setup/Torvalo_PitOrder.h"
#include "game/setup/Torvalo_Rules.h"
#include "game/setup/Torvalo_StartingGrid.h"

#include "SetupTestApp.h"
#include "game/setup/SetupSettings.h"
#include "game/setup/TeamFile.h"
#include "platform/AtomicFile.h"
#include "platform/MemorySettingsStore.h"
#include "platform/QtDialogLayout.h"
#include "platform/ScriptedFileDialog.h"
#include "platform/ScriptedMessageBox.h"
#include "platform/ScriptedRandom.h"
#include "support/FixturePaths.h"
#include "track/ItemReader.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sstream>
#include <unistd.h>

namespace tvo {
namespace {

namespace fs = std::filesystem;

// The default type is enough for state such as isEnabled(). A control that does not exist gives a
// null pointer, which the starting grid test uses to show that no sixth position was made.
template <class W = QWidget> W* child(const QWidget& w, const QString& name) { return w.findChild<W*>(name); }

// A copy of a sample track whose last eight start positions hold no space.
std::string twelvePositionTrack()
{
    std::istringstream in(*readFileBytes(test::dataPath("Tracks/Kestrel Bay.trk")));
    std::string out;
    int section = -1;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("Start Positions")) section = 0;
        else if (section >= 0 && ++section > 12 && section <= 20) line = " -1 \r";
        // getline() removes only the newline, so a carriage return remains part of the line. That
        // is why the replacement text brings its own and just the newline is added here.
        out += line + "\n";
    }
    return out;
}

// Runs `action` on the next modal dialog once it is open.
void onNextModal(std::function<void(QWidget&)> action)
{
    // A timer of zero fires as soon as an event loop runs, which here is the loop of the dialog
    // being opened. The call must therefore come before the click that opens it, and the action is
    // captured by value because this function has returned by then. The action also has to close
    // the dialog, or that click never returns.
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        // Leaves only the lambda on failure, not the test that queued it.
        ASSERT_TRUE(modal);
        action(*modal);
    });
}

class NewGameDialogTest : public ::testing::Test {
protected:
    NewGameDialogTest()
    {
        test::setupTestApp();
        for (const char* folder : {"Classes", "Tracks", "Teams"}) fs::create_directories(root_ / "prog" / folder);
        fs::copy_file(test::dataPath("Classes/OpenWheel.cls"), root_ / "prog" / "Classes" / "OpenWheel.cls");
        std::ignore = writeFileAtomically(root_ / "prog" / "Tracks" / "Twelve.trk", twelvePositionTrack());
        std::string teams;
        // Eight records in one file, so a list has nine entries: the empty one at 0 and team i at
        // entry i. Two drivers each make 16, more than the 12 places on the track, which the
        // driver limit test needs. The low colour numbers give dark team colours.
        for (int i = 1; i <= 8; ++i) {
            Team t;
            t.TeamName = "Team " + std::to_string(i);
            t.DriverName = {"Driver " + std::to_string(i) + "a", "Driver " + std::to_string(i) + "b"};
            t.Color = {i, 100 + i, 200 + i};
            teams += writeTeamRecord(t);
        }
        std::ignore = writeFileAtomically(root_ / "prog" / "Teams" / "Eight.tem", teams);
    }
    ~NewGameDialogTest() override { fs::remove_all(root_); }

    NewGameServices services(bool email = false) { return {paths_, settings_, files_, boxes_, email, nullptr}; }
    // Picks a team as a user would. QComboBox does not emit activated() when the index is set from
    // code, so the signal is emitted by hand; without it the dialog would not learn of the choice.
    void choose(Torvalo_NewGame& dialog, int slot, int entry)
    {
        auto* list = child<QComboBox>(dialog, controlName("TeamCombo", slot));
        // A slot that is not open yet has a disabled list, and choosing there would test something
        // no user can do.
        ASSERT_TRUE(list->isEnabled()) << slot;
        list->setCurrentIndex(entry);
        emit list->activated(entry);
    }
    void click(QWidget& w, const QString& name) { QTest::mouseClick(child(w, name), Qt::LeftButton); }

    fs::path root_ = fs::temp_directory_path() / ("newgame-" + std::to_string(::getpid()));
    Paths paths_{root_ / "prog", root_ / "user"};
    MemorySettingsStore settings_;
    ScriptedFileDialog files_;
    ScriptedMessageBox boxes_;
};

TEST_F(NewGameDialogTest, ListsTheFilesAndOnlyLocalWithoutEMailGaming)
{
    NewGameSetup setup;
    Torvalo_NewGame dialog(setup, services());
    EXPECT_EQ(child<QComboBox>(dialog, "GameTypeCombo")->count(), 1);
    EXPECT_EQ(child<QComboBox>(dialog, "RaceClassCombo")->currentText(), "Torvalo Open Wheel");
    EXPECT_EQ(child<QComboBox>(dialog, "RaceTypeCombo")->currentText(), "1 Lap Race");
    // The number comes from the track, where twelve start positions are left.
    EXPECT_EQ(child<QLabel>(dialog, "NumPlayersLbl")->text(), "12 Players max.");
    EXPECT_EQ(child<QComboBox>(dialog, "TeamCombo(0)")->count(), 9);
    // OK needs at least one team as well as a race length. The checks below remove first one
    // obstacle and then bring back the other.
    EXPECT_FALSE(child(dialog, "OKBtn")->isEnabled());
    choose(dialog, 0, 1);
    EXPECT_TRUE(child(dialog, "OKBtn")->isEnabled());
    EXPECT_EQ(child<QCheckBox>(dialog, "TeamChk(1)")->text(), "Driver 1b");
    auto* raceType = child<QComboBox>(dialog, "RaceTypeCombo");
    raceType->setCurrentIndex(0);
    emit raceType->activated(0);
    EXPECT_FALSE(child(dialog, "OKBtn")->isEnabled()); // no race without a length

    NewGameSetup mail;
    Torvalo_NewGame withMail(mail, services(true));
    EXPECT_EQ(child<QComboBox>(withMail, "GameTypeCombo")->itemText(1), "E-Mail");
}

TEST_F(NewGameDialogTest, DriverBoxesOfAnEmptySlotKeepTheGreyTextOfDisabledControls)
{
    NewGameSetup setup;
    Torvalo_NewGame dialog(setup, services());
    // The expected grey is read from the application palette instead of being written as a number,
    // so the test holds under any style.
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    auto textOf = [&](const char* name, QPalette::ColorGroup group) {
        return child<QCheckBox>(dialog, name)->palette().color(group, QPalette::WindowText);
    };
    choose(dialog, 0, 1); // a dark team: white names
    EXPECT_TRUE(child(dialog, "TeamChk(0)")->isEnabled());
    EXPECT_EQ(textOf("TeamChk(0)", QPalette::Active), QColor(Qt::white));
    // Driver boxes are numbered slot * 2 + driver, so 2 is the first box of slot 1, which is still
    // empty.
    EXPECT_FALSE(child(dialog, "TeamChk(2)")->isEnabled());
    EXPECT_EQ(textOf("TeamChk(2)", QPalette::Disabled), grey);
    // Emptying the slot has to undo the white text too, or the disabled names would keep the look
    // of the dark team.
    choose(dialog, 0, 0);
    EXPECT_FALSE(child(dialog, "TeamChk(0)")->isEnabled());
    EXPECT_EQ(textOf("TeamChk(0)", QPalette::Disabled), grey);
}

TEST_F(NewGameDialogTest, AnEMailGameWarnsOnOkOnlyWhenMailCannotBeSent)
{
    for (bool mail : {false, true}) {
        SCOPED_TRACE(mail);
        NewGameSetup setup;
        NewGameServices withMail = services(true);
        withMail.mailAvailable = [mail] { return mail; };
        Torvalo_NewGame dialog(setup, withMail);
        auto* type = child<QComboBox>(dialog, "GameTypeCombo");
        type->setCurrentIndex(1);
        emit type->activated(1);
        choose(dialog, 0, 1);
        // The message is expected only in the pass without mail. It is a warning and no refusal,
        // since OK closes the dialog as accepted in both passes.
        if (!mail) boxes_.expect("MAPI Not Found", vbOK);
        QTest::mouseClick(child(dialog, "OKBtn"), Qt::LeftButton);
        EXPECT_TRUE(boxes_.done());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(setup.gameType, GameType::EMail);
    }
    // boxes_ lives through both passes, so a single call in total proves that the second pass
    // showed nothing.
    EXPECT_EQ(boxes_.calls().size(), 1u);
    EXPECT_EQ(boxes_.calls()[0].style, vbExclamation);
}

TEST_F(NewGameDialogTest, TheThirteenthDriverIsRefusedTwiceWithTheMessage)
{
    NewGameSetup setup;
    Torvalo_NewGame dialog(setup, services());
    // The dialog is never shown here, so isVisible() would be false for every control.
    // isVisibleTo() tells whether the control would appear if the dialog did.
    EXPECT_FALSE(child(dialog, "NextTeamsBtn")->isVisibleTo(&dialog));
    for (int s = 0; s < 5; ++s) choose(dialog, s, s + 1);
    EXPECT_TRUE(child(dialog, "NextTeamsBtn")->isVisibleTo(&dialog)); // slots 6 to 10 are open now
    QTest::mouseClick(child(dialog, "NextTeamsBtn"), Qt::LeftButton);
    EXPECT_TRUE(child(dialog, "TeamFrm(1)")->isVisibleTo(&dialog));
    EXPECT_TRUE(child(dialog, "PrevTeamsBtn")->isVisibleTo(&dialog));
    // Five teams make 10 drivers, and unchecking one leaves 9. That odd number makes the limit
    // fall in the middle of a team.
    QTest::mouseClick(child(dialog, "TeamChk(0)"), Qt::LeftButton);
    EXPECT_EQ(setup.teamSlots.DriversSelected(), 9);
    choose(dialog, 5, 6);
    // Slot 5 raised the count to 11, so only one driver of this team still fits. The other, box 6
    // * 2 + 1 = 13, stays unchecked.
    choose(dialog, 6, 7);
    EXPECT_EQ(setup.teamSlots.DriversSelected(), 12);
    // One message for each of the two clicks that follow: the driver left out of slot 6 and the
    // one unchecked earlier in slot 0. Neither may change the count of 12.
    boxes_.expect("Maximum Drivers Selected", vbOK).expect("Maximum Drivers Selected", vbOK);
    QTest::mouseClick(child(dialog, "TeamChk(13)"), Qt::LeftButton);
    QTest::mouseClick(child(dialog, "TeamChk(0)"), Qt::LeftButton);
    EXPECT_TRUE(boxes_.done());
    EXPECT_EQ(setup.teamSlots.DriversSelected(), 12);
    EXPECT_FALSE(child<QCheckBox>(dialog, "TeamChk(13)")->isChecked());
    EXPECT_EQ(boxes_.calls().at(0).style, vbExclamation);
    EXPECT_TRUE(boxes_.calls().at(0).prompt.starts_with("The number of selected drivers is currently equal to the number of \r\n"));
}

TEST_F(NewGameDialogTest, RulesFromNewGameAreStoredAndKeptForTheRace)
{
    NewGameSetup setup;
    Torvalo_NewGame dialog(setup, services());
    // Queued before the click on RulesBtn, which does not return until the rules dialog is closed.
    onNextModal([](QWidget& rules) {
        EXPECT_TRUE(child(rules, "RulesFrm(0)")->isEnabled());
        child<QCheckBox>(rules, "RulesChk(3)")->click();
        QTest::mouseClick(child(rules, "OKBtn"), Qt::LeftButton);
    });
    click(dialog, "RulesBtn");
    // The unchecked rule has to arrive in two places, the setup used for this race and the
    // settings.
    EXPECT_EQ(setup.rules.buildTable().value(RuleKey::Braking), 0);
    EXPECT_EQ(settings_.GetSetting(GameApplication, RulesSection, "Braking"), "0");
}

TEST_F(NewGameDialogTest, EditTeamSavesANewTeamIntoTheSlot)
{
    NewGameSetup setup;
    Torvalo_NewGame dialog(setup, services());
    // The file name is queued first, because Save As asks for it while the edit dialog is still
    // open inside the click below.
    files_.save((root_ / "prog" / "Teams" / "mine.tem").string());
    onNextModal([](QWidget& edit) {
        auto* name = child<QLineEdit>(edit, "EditTeamTxt(0)");
        name->setText("My Own Team");
        QTest::mouseClick(child(edit, "SaveAsBtn"), Qt::LeftButton);
    });
    click(dialog, "EditTeamBtn(0)");
    EXPECT_EQ(child<QComboBox>(dialog, "TeamCombo(0)")->currentText(), "My Own Team");
    // The other slots offer the new team as well: the empty entry, eight teams and the new one
    // make ten.
    EXPECT_EQ(child<QComboBox>(dialog, "TeamCombo(3)")->count(), 10);
    EXPECT_TRUE(fs::exists(root_ / "prog" / "Teams" / "mine.tem"));
}

TEST_F(NewGameDialogTest, AddressRowsForTheCheckedDriversAndOkOnlyWithALocalAddress)
{
    Torvalo_AddressBook book({"Ann", "Ben", "Cid"}, settings_);
    EXPECT_EQ(child<QLabel>(book, "DriverNameLbl(2)")->text(), "Cid");
    EXPECT_EQ(child<QLineEdit>(book, "RemoteEMailTxt(1)")->text(), "(Local)");
    // Integer division: 2210 / 15 gives 147. The button sits below the rows, so its place goes
    // with the three drivers.
    EXPECT_EQ(child(book, "OKBtn")->y(), (960 + 600 + 650) / 15);
    EXPECT_FALSE(child(book, "OKBtn")->isEnabled());
    // The spaces are accepted while typing and are gone from the stored address checked at the
    // end.
    child<QLineEdit>(book, "LocalEMailTxt")->setText(" me@example.org ");
    EXPECT_TRUE(child(book, "OKBtn")->isEnabled());
    // A double quote in a remote address blocks OK, even with a valid local address.
    child<QLineEdit>(book, "RemoteEMailTxt(1)")->setText("a\"b");
    EXPECT_FALSE(child(book, "OKBtn")->isEnabled());
    // Clearing a remote address puts "(Local)" back, so a row is never left empty and OK can be
    // clicked again.
    child<QLineEdit>(book, "RemoteEMailTxt(1)")->setText("");
    EXPECT_EQ(child<QLineEdit>(book, "RemoteEMailTxt(1)")->text(), "(Local)");
    QTest::mouseClick(child(book, "OKBtn"), Qt::LeftButton);
    EXPECT_EQ(settings_.GetSetting(GameApplication, "Settings", "LocalEMail"), "me@example.org");
    EXPECT_EQ(book.addresses(), (std::vector<std::string>{"(Local)", "(Local)", "(Local)"}));
}

TEST_F(NewGameDialogTest, PitOrderShowsPairsAndGreyFreeBoxes)
{
    std::vector<PitTeam> teams;
    // The last value says whether both drivers race. It is false for team 1 alone, which therefore
    // has no pair to switch and no switch button.
    for (int i = 0; i < 3; ++i) teams.push_back({"T" + std::to_string(i), 0x10 * (i + 1), {"A", "B"}, i != 1});
    PitOrderModel model(teams);
    Torvalo_PitOrder dialog(model);
    // The checks use isVisible(), which needs the dialog itself to be on screen.
    dialog.show();
    EXPECT_TRUE(child(dialog, "SwitchDriverBtn(0)")->isVisible());
    EXPECT_FALSE(child(dialog, "SwitchDriverBtn(1)")->isVisible());
    EXPECT_FALSE(child(dialog, "TeamNameCombo(3)")->isVisible());
    EXPECT_EQ(child(dialog, "PitColorLbl(4)")->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    QTest::mouseClick(child(dialog, "SwitchDriverBtn(0)"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>(dialog, "DriverNameLbl(0)")->text(), "B");
    // Escape must not close the dialog, so the only ways on are its own buttons, which report the
    // chosen step through result().
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(child(dialog, "SetStartGridBtn"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), Torvalo_PitOrder::SetStartingGrid);
}

TEST_F(NewGameDialogTest, StartingGridSizedForItsDriversAndStartedUnchanged)
{
    GridModel grid({"a", "b", "c", "d", "e"});
    ScriptedRandom random;
    Torvalo_StartingGrid dialog(grid, random);
    // Five drivers give a frame height of 120, and names are listed in capitals, so "e" appears as
    // "E".
    EXPECT_EQ(child(dialog, "StartGridFrm")->height(), 120);
    EXPECT_EQ(child<QComboBox>(dialog, "DriverNameCombo(4)")->currentText(), "E");
    EXPECT_FALSE(child(dialog, "LoadFromDiskBtn")->isEnabled());
    EXPECT_FALSE(child(dialog, "PositionLbl(5)"));
    // One roll for each position. Position 0 takes driver 1, which swaps the first two, and the
    // others already hold the driver they draw, so the order becomes {1, 0, 2, 3, 4}.
    random.addRolls({1, 0, 2, 3, 4});
    QTest::mouseClick(child(dialog, "RandomizeBtn"), Qt::LeftButton);
    EXPECT_EQ(grid.StartingGridMode(), "Random");
    EXPECT_EQ(child<QComboBox>(dialog, "DriverNameCombo(0)")->currentIndex(), grid.GridOrder()[0]);
}

TEST_F(NewGameDialogTest, FlowRunsNewGamePitOrderAndBuildsOnce)
{
    ScriptedRandom random;
    std::vector<int> built;
    NewGameFlow flow({paths_, settings_, files_, boxes_, random, [] { return false; }, nullptr,
                      [&](const NewGameSetup& setup) {
                          built.push_back(static_cast<int>(newCarEntries(setup.teamSlots).size()));
                          EXPECT_EQ(setup.grid.StartingGridMode(), "");
                          return true;
                      }},
                     nullptr);
    onNextModal([this](QWidget& newGame) {
        auto* list = child<QComboBox>(newGame, "TeamCombo(0)");
        list->setCurrentIndex(2);
        emit list->activated(2);
        // The second action is queued before OK is clicked. It then runs in the event loop of the
        // pit order dialog, and the object name confirms that this was the dialog that came next.
        onNextModal([](QWidget& pits) {
            EXPECT_EQ(pits.objectName(), "Torvalo_PitOrder");
            QTest::mouseClick(child(pits, "RollStartGridBtn"), Qt::LeftButton);
        });
        QTest::mouseClick(child(newGame, "OKBtn"), Qt::LeftButton);
    });
    EXPECT_TRUE(flow.run());
    EXPECT_EQ(built, std::vector<int>{2});

    // Cancelling the first dialog ends the flow with false, and built must not grow.
    onNextModal([](QWidget& newGame) { QTest::mouseClick(child(newGame, "CancelBtn"), Qt::LeftButton); });
    EXPECT_FALSE(flow.run());
    EXPECT_EQ(built.size(), 1u);
}

} // namespace
} // namespace tvo
