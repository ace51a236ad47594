// Opens the setup dialogs on the sample data and saves a picture of each (tvo-setup-demo/ in
// the temporary folder) to look at; under Xvfb run it with QT_QPA_PLATFORM=xcb.
#include "game/setup/Torvalo_AddressBook.h"
#include "game/setup/Torvalo_EditTeam.h"
#include "game/setup/Torvalo_EditTeamFileList.h"
#include "game/setup/Torvalo_NewGame.h"
#include "game/setup/Torvalo_PitOrder.h"
#include "game/setup/Torvalo_Rules.h"
#include "game/setup/Torvalo_StartingGrid.h"

#include "SetupTestApp.h"
#include "game/files/ClassFileReader.h"
#include "game/setup/TeamFileList.h"
#include "platform/MemorySettingsStore.h"
#include "platform/ScriptedFileDialog.h"
#include "platform/ScriptedMessageBox.h"
#include "platform/ScriptedRandom.h"
#include "support/FixturePaths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tvo {
namespace {

namespace fs = std::filesystem;

// The folder is made on each call because saving a picture does not create missing folders. A
// picture of the same name from an earlier run is replaced.
QString demoFile(const char* name)
{
    const QString folder = QDir::temp().filePath(QStringLiteral("tvo-setup-demo"));
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + QLatin1String(name);
}

void snap(QWidget& window, const char* name)
{
    window.show();
    // Showing a window only queues its layout and paint events. They are handled here so that the
    // picture has the widgets in their final places.
    QApplication::processEvents();
    // A failed ASSERT leaves this helper but not the test that called it, so the later pictures
    // are still attempted.
    ASSERT_TRUE(window.grab().save(demoFile(name)));
}

class SetupDialogsDemoTest : public ::testing::Test {
protected:
    // Qt needs a QApplication before the first widget is built. Later tests get the same one back.
    void SetUp() override { test::setupTestApp(); }
    // The sample data, never written to.
    Paths paths_{fs::path(test::dataPath("")), fs::temp_directory_path() / "tvo-setup-demo-user",
                 [](const fs::path&) { return false; }};
    // Each test gets a new fixture and so an empty store, which is what makes the rules below
    // those of a first run.
    MemorySettingsStore settings_;
};

TEST_F(SetupDialogsDemoTest, RulesOnFirstRunAndWithoutEngineDamage)
{
    RulesModel model;
    model.load(settings_);
    Torvalo_Rules dialog(model, &settings_);
    snap(dialog, "rules-first-run.png");
    // The click goes through the check box's own mouse handling, as a user's would, with the
    // window already shown by snap.
    QTest::mouseClick(dialog.findChild<QCheckBox*>("RulesChk(4)"), Qt::LeftButton);
    snap(dialog, "rules-no-engine-damage.png");
}

TEST_F(SetupDialogsDemoTest, EditTeamFilledFromASampleTeam)
{
    // The dialog needs the car shape of a class, so the header is checked before it is
    // dereferenced.
    const auto header = ClassFileReader::readHeaderAndShape(test::dataPath("Classes/OpenWheel.cls"));
    ASSERT_TRUE(header);
    const auto teams = readIncludedTeams(paths_, settings_);
    const auto halcyon = std::find_if(teams.begin(), teams.end(), [](const Team& t) { return t.TeamName == "Halcyon Motorsport"; });
    // Stops here if the sample team is gone, before the iterator is dereferenced.
    ASSERT_NE(halcyon, teams.end());
    ScriptedFileDialog files;
    ScriptedMessageBox boxes;
    Torvalo_EditTeam dialog(paths_, files, boxes, header->CarShape);
    dialog.fill(*halcyon);
    snap(dialog, "edit-team.png");
}

TEST_F(SetupDialogsDemoTest, TeamFileListOfTheSamples)
{
    Torvalo_EditTeamFileList dialog(paths_, settings_, [] {});
    EXPECT_EQ(dialog.findChild<QListWidget*>("TeamFileList")->count(), 3);
    snap(dialog, "team-file-list.png");
}

TEST_F(SetupDialogsDemoTest, NewGameWithThreeTeamsThenPitOrderGridAndAddresses)
{
    ScriptedFileDialog files;
    ScriptedMessageBox boxes;
    NewGameSetup setup;
    Torvalo_NewGame dialog(setup, {paths_, settings_, files, boxes, true, nullptr});
    // Slots 0, 1 and 2 take list entries 1, 5 and 9. They differ because a team shown in one slot
    // is refused in another, and entry 0 means no team.
    for (int s = 0; s < 3; ++s) {
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("TeamCombo(%1)").arg(s));
        list->setCurrentIndex(s * 4 + 1);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // signal is sent by hand.
        emit list->activated(s * 4 + 1);
    }
    snap(dialog, "new-game.png");
    dialog.hide();
    // The pit order, the grid and the address book are built from the team slots, so they must
    // come after the picks above.
    setup.pitOrder = PitOrderModel(pitTeamsOf(setup.teamSlots));
    Torvalo_PitOrder pits(setup.pitOrder);
    snap(pits, "pit-order.png");
    setup.grid = GridModel(gridDriversOf(setup.teamSlots));
    ScriptedRandom random;
    Torvalo_StartingGrid grid(setup.grid, random);
    snap(grid, "starting-grid.png");
    Torvalo_AddressBook book(gridDriversOf(setup.teamSlots), settings_);
    snap(book, "address-book.png");
}

} // namespace
} // namespace tvo
