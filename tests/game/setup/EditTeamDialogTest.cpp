/*
 * Drives the team editor and the team file list through real widgets, with scripted file dialogs
 * and message boxes answering for the user. A fresh folder tree under the temp directory is built
 * for each test, which queues the answers it needs, clicks controls by object name and then checks
 * the dialog, the disk or the settings. Answers must be queued before the click that uses them,
 * because the click runs the whole exchange before it returns. A save is checked by reading the
 * file back and comparing it with the team the dialog reports.
 */
#include "game/setup/Torvalo_EditTeam.h"
#include "game/setup/Torvalo_EditTeamFileList.h"

#include "SetupTestApp.h"
#include "game/setup/QtClickableLabel.h"
#include "game/setup/TeamFile.h"
#include "game/setup/TeamFileList.h"
#include "platform/MemorySettingsStore.h"
#include "platform/QtSurfaceWidget.h"
#include "platform/ScriptedFileDialog.h"
#include "platform/ScriptedMessageBox.h"
#include "track/ItemReader.h"

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace tvo {
namespace {

namespace fs = std::filesystem;

class EditTeamDialogTest : public ::testing::Test {
protected:
    // The logo is placed outside the Teams folder, so a copy that turns up there proves that the
    // editor brought it in.
    void SetUp() override
    {
        test::setupTestApp();
        fs::create_directories(teams());
        fs::create_directories(root_ / "outside");
        QImage logo(32, 24, QImage::Format_RGB888);
        logo.fill(Qt::red);
        logo.save(QString::fromStdString((root_ / "outside" / "logo.bmp").string()));
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path teams() const { return root_ / "prog" / "Teams"; }
    template <class W> W* child(QWidget& w, const QString& name) { return w.findChild<W*>(name); }
    void click(QWidget& w, const QString& name) { QTest::mouseClick(child<QWidget>(w, name), Qt::LeftButton); }

    // The process id keeps test programs that run side by side out of each other's folders. Tests
    // within one process share the path, so TearDown has to delete the tree before the next SetUp.
    // root_ must stay declared above paths_, whose initialiser reads it.
    fs::path root_ = fs::temp_directory_path() / ("editteam-" + std::to_string(::getpid()));
    Paths paths_{root_ / "prog", root_ / "user"};
    ScriptedFileDialog files_;
    ScriptedMessageBox boxes_;
    // A square over the full range from -1 to 1 with number 1, and a triangle over its right part
    // with number 2. The preview check samples one pixel where only the square lies and one that
    // the triangle covers.
    std::vector<ShapePoly> shape_{{1, {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}},
                                  {2, {{0.5f, -0.5f}, {0.9f, -0.5f}, {0.9f, 0.5f}}}};
};

TEST_F(EditTeamDialogTest, ColoursRepeatWhileTheDriversMatchAndACancelRestores)
{
    Torvalo_EditTeam dialog(paths_, files_, boxes_, shape_);
    EXPECT_EQ(dialog.size(), QSize(396, 224));
    Team team;
    team.Color = {0x0000FF, 0x00FF00, 0xFF0000};
    dialog.fill(team);
    // Driver 1 already has 0x00FF00, so the same pick for driver 2 is turned down twice and the
    // colour dialog comes back each time. 0x123456 differs and is taken, so one click uses up all
    // three answers.
    files_.color(0x00FF00).color(0x00FF00).color(0x123456);
    click(dialog, "ColorBox(2)");
    EXPECT_EQ(dialog.team().Color[2], 0x123456);
    // The match is refused again and the next answer cancels, so the box returns to 0x123456 and
    // does not keep 0x00FF00.
    files_.color(0x00FF00).color(std::nullopt);
    click(dialog, "ColorBox(2)");
    EXPECT_EQ(dialog.team().Color[2], 0x123456);
    files_.color(0xFF0000);
    click(dialog, "ColorBox(0)");
    EXPECT_EQ(dialog.team().Color[0], 0xFF0000); // the team may share a driver's colour
    EXPECT_TRUE(files_.done());

    const QImage preview = child<QtSurfaceWidget>(dialog, "CarImage(1)")->surface().picture();
    // Colour numbers hold red in the lowest byte: 0xFF0000 is pure blue, and 0x123456 has red
    // 0x56, green 0x34 and blue 0x12.
    EXPECT_EQ(preview.pixelColor(48, 24), QColor(0, 0, 255));   // body in the team colour
    EXPECT_EQ(preview.pixelColor(90, 24), QColor(0x56, 0x34, 0x12)); // wing in driver 2's
}

TEST_F(EditTeamDialogTest, SaveAsWritesTheTeamAndAFailedWriteKeepsTheDialog)
{
    Torvalo_EditTeam dialog(paths_, files_, boxes_, shape_);
    dialog.show();
    QLineEdit* name = child<QLineEdit>(dialog, "EditTeamTxt(0)");
    name->clear();
    QTest::keyClicks(name, "The \"Fast\", Co");
    EXPECT_EQ(name->text(), "The 'Fast', Co");
    // An empty second driver name makes a team with one driver, which hasSecondDriver() confirms
    // after the file is read back.
    child<QLineEdit>(dialog, "EditTeamTxt(2)")->clear();
    files_.open((root_ / "outside" / "logo.bmp").string());
    click(dialog, "TeamImage");
    EXPECT_TRUE(fs::exists(teams() / "logo.bmp"));

    // The folder "missing" does not exist, so the write fails and one message is shown. The dialog
    // must stay open with saved() empty, ready for another attempt.
    files_.save((root_ / "missing" / "x.tem").string());
    boxes_.answer(vbOK);
    click(dialog, "SaveAsBtn");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.saved());

    files_.save((teams() / "fast").string());
    click(dialog, "SaveAsBtn");
    EXPECT_FALSE(dialog.isVisible());
    // ASSERT rather than EXPECT, because saved() is dereferenced further down.
    ASSERT_TRUE(dialog.saved());
    const auto read = readTeamFile(*readFileBytes(teams() / "fast"));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], *dialog.saved());
    EXPECT_EQ(read[0].TeamName, "The 'Fast', Co");
    EXPECT_EQ(read[0].TeamPicture, "logo.bmp");
    EXPECT_FALSE(read[0].hasSecondDriver());
    EXPECT_EQ(files_.calls().back().request.filterIndex, 2);
    EXPECT_EQ(files_.calls().back().request.filters.at(1).first, "Team Files (*.tem)");
    EXPECT_TRUE(files_.calls().back().request.defaultExtension.empty()) << "a team file is saved under the name typed";
}

TEST_F(EditTeamDialogTest, CancelWritesNothing)
{
    Torvalo_EditTeam dialog(paths_, files_, boxes_, shape_);
    dialog.show();
    click(dialog, "CancelBtn");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.saved());
    EXPECT_TRUE(fs::is_empty(teams()));
}

TEST_F(EditTeamDialogTest, TeamFileListStoresTheMarksByNameOnOkOnly)
{
    for (const char* file : {"a.tem", "b.tem"}) std::ignore = saveTeamFile(teams() / file, Team{});
    MemorySettingsStore settings;
    // Only b.tem gets a stored mark. a.tem has none and still shows as checked below, so a file
    // counts as included until it is marked otherwise.
    setTeamFileIncluded(settings, "b.tem", false);
    int updates = 0;
    {
        Torvalo_EditTeamFileList dialog(paths_, settings, [&] { ++updates; });
        auto* list = child<QListWidget>(dialog, "TeamFileList");
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
        list->item(0)->setCheckState(Qt::Unchecked);
        click(dialog, "CancelBtn");
    }
    EXPECT_TRUE(isTeamFileIncluded(settings, "a.tem"));
    EXPECT_EQ(updates, 0);
    // A new dialog is needed because the cancelled one left the settings alone. This one reverses
    // both marks and confirms, and the two changes lead to a single call of the callback.
    Torvalo_EditTeamFileList dialog(paths_, settings, [&] { ++updates; });
    auto* list = child<QListWidget>(dialog, "TeamFileList");
    list->item(0)->setCheckState(Qt::Unchecked);
    list->item(1)->setCheckState(Qt::Checked);
    click(dialog, "OKBtn");
    EXPECT_FALSE(isTeamFileIncluded(settings, "a.tem"));
    EXPECT_TRUE(isTeamFileIncluded(settings, "b.tem"));
    EXPECT_EQ(updates, 1);
}

} // namespace
} // namespace tvo
