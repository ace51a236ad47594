/*
 * Opens the rules dialog once for editing, on empty settings, and once as a read-only view of a
 * race. The editing test follows a rule from the model's defaults through the widgets to the table
 * and the stored settings. The read-only test queues its checks on a timer, because the static
 * call blocks until the dialog is closed.
 */
#include "game/setup/Torvalo_Rules.h"

#include "SetupTestApp.h"
#include "game/setup/SetupSettings.h"
#include "platform/MemorySettingsStore.h"
#include "platform/QtDialogLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tvo {
namespace {

// Controls that belong together share a name and differ by index, and controlName() joins the two
// into names such as "RulesLbl(0)".
template <class W> W* child(QWidget& dialog, const char* name, int i)
{
    return dialog.findChild<W*>(controlName(name, i));
}

class RulesDialogTest : public ::testing::Test {
protected:
    void SetUp() override { test::setupTestApp(); }
    // Empty for each test, since the fixture is created anew, so loading from it yields the
    // defaults.
    MemorySettingsStore settings;
};

TEST_F(RulesDialogTest, FirstRunShowsTheDefaultsAndUncheckingGreysTheDependants)
{
    RulesModel model;
    model.load(settings);
    Torvalo_Rules dialog(model, &settings);
    EXPECT_EQ(dialog.windowTitle(), "Rules");
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog.size(), QSize(626, 362));
    int checked = 0, greyed = 0;
    // Checked and enabled are counted apart: all 23 rules are on at first, yet nine of them cannot
    // be changed.
    for (int i = 0; i < 23; ++i) {
        checked += child<QCheckBox>(dialog, "RulesChk", i)->isChecked() ? 1 : 0;
        greyed += child<QCheckBox>(dialog, "RulesChk", i)->isEnabled() ? 0 : 1;
    }
    EXPECT_EQ(checked, 23);
    EXPECT_EQ(greyed, 9);
    const QStringList shown{"1", "20", "5th Gear +", "4 (and lower)", "1", "10 (and lower)", "4th Gear +", "4 (and lower)"};
    for (int r = 0; r < 8; ++r) EXPECT_EQ(child<QComboBox>(dialog, "RulesCombo", r)->currentText(), shown[r]) << r;
    EXPECT_EQ(child<QLineEdit>(dialog, "RulesTxt", 0)->text(), "4");
    EXPECT_EQ(child<QLineEdit>(dialog, "RulesTxt", 1)->text(), "3");
    EXPECT_TRUE(child<QRadioButton>(dialog, "RulesRdo", 0)->isChecked());
    EXPECT_EQ(child<QFrame>(dialog, "RulesFrm", 0)->findChild<QLabel*>("RulesLbl(0)")->text(), "Basic Rules");

    dialog.show();
    // Greying a dependent rule must not clear it. Box 5 keeps its check mark, so the choice is
    // still there if box 4 is checked again.
    QTest::mouseClick(child<QCheckBox>(dialog, "RulesChk", 4), Qt::LeftButton);
    EXPECT_FALSE(child<QComboBox>(dialog, "RulesCombo", 2)->isEnabled());
    EXPECT_FALSE(child<QComboBox>(dialog, "RulesCombo", 3)->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(dialog, "RulesChk", 5)->isEnabled());
    EXPECT_TRUE(child<QCheckBox>(dialog, "RulesChk", 5)->isChecked());
    EXPECT_EQ(model.buildTable().value(RuleKey::EngineAllCars), 0);

    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    QLineEdit* slip = child<QLineEdit>(dialog, "RulesTxt", 1);
    slip->selectAll();
    // The "x" is refused, "2" is accepted, and "21" would pass the limit, so the "1" is dropped.
    QTest::keyClicks(slip, "x21");
    EXPECT_EQ(slip->text(), "2"); // only 0..20 can be typed
    slip->selectAll();
    // The field is left empty on purpose. OK fills in 3, the value it opened with and not the 2
    // typed before, and stores that.
    QTest::keyClick(slip, Qt::Key_Backspace);
    QTest::mouseClick(dialog.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(settings.GetSetting(GameApplication, RulesSection, "EngineDamage"), "0");
    EXPECT_EQ(settings.GetSetting(GameApplication, RulesSection, "SlipstreamMove"), "3");
    EXPECT_EQ(slip->text(), "3");
}

TEST_F(RulesDialogTest, ReadOnlyViewShowsTheRaceDisabledAndStoresNothing)
{
    RuleTable race = RuleTable::defaults();
    // With these two rules at 0 the view has to show a list without a selection and the second
    // radio button.
    race.set(RuleKey::CollisionRoll, 0);
    race.set(RuleKey::FinishNose, 0);
    // Starts as false, so the test also fails if the lambda stops early or never runs.
    bool checkedView = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Torvalo_Rules*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        checkedView = !child<QFrame>(*dialog, "RulesFrm", 0)->isEnabled() &&
                      child<QComboBox>(*dialog, "RulesCombo", 4)->currentIndex() == -1 &&
                      child<QRadioButton>(*dialog, "RulesRdo", 1)->isChecked();
        // The view must be closed from in here, or showReadOnly() would not return.
        QTest::mouseClick(dialog->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    });
    Torvalo_Rules::showReadOnly(nullptr, race);
    EXPECT_TRUE(checkedView);
}

} // namespace
} // namespace tvo
