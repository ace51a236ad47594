/*
 * Drives the corner properties dialog through its boxes, its OK button and window events. Pressing
 * OK passes the texts to the callback given at construction, and the callback's answer decides
 * whether the dialog closes. The fixture records each form passed and lets a test choose that
 * answer.
 */
#include "designer/editor/Torvalo_VekCornerProp.h"

#include "platform/QtTestApp.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace tvo {
namespace {

struct CornerPropWindow : ::testing::Test {
    // The application comes before the dialog member.
    const bool appReady = (test::qtTestApp(), true);
    std::vector<CornerForm> accepted;
    // Empty accepts the form. A number refuses it and names the box to select.
    std::optional<int> refuse;
    Torvalo_VekCornerProp dialog{nullptr, [this](const CornerForm& form) {
                                     accepted.push_back(form);
                                     return refuse;
                                 }};
};

TEST_F(CornerPropWindow, ShowsTheFourBoxesWithoutBlockingAndOkHandsThemOver)
{
    EXPECT_EQ(dialog.windowTitle(), "Corner Properties");
    EXPECT_FALSE(dialog.isModal());
    EXPECT_TRUE(dialog.okButton()->isDefault());
    EXPECT_EQ(dialog.box(3)->objectName(), "CornerPropTxt(3)");
    EXPECT_GT(dialog.box(0)->width(), dialog.box(1)->width());
    dialog.fill({"Gull Kink", "1", "12", "9"});
    dialog.show();
    dialog.box(2)->setText("14");
    dialog.okButton()->click();
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0], (CornerForm{"Gull Kink", "1", "14", "9"}));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(CornerPropWindow, ARefusedBoxStaysSelectedAndTheCloseBoxDiscards)
{
    dialog.fill({"Gull Kink", "abc", "12", "9"});
    dialog.show();
    refuse = 1;
    dialog.okButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.box(1)->selectedText(), "abc");

    // The count stays at 1, from the refused OK above, because closing the window does not call
    // the callback.
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(accepted.size(), 1u);
}

TEST_F(CornerPropWindow, ABoxGettingTheFocusSelectsItsWholeText)
{
    dialog.fill({"Gull Kink", "1", "12", "9"});
    dialog.show();
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(dialog.box(2), &focus);
    // Pending events are run first, so a selection made after the focus event has been handled is
    // also seen.
    QApplication::processEvents();
    EXPECT_EQ(dialog.box(2)->selectedText(), "12");

    // Activating the window moves the focus back to the first box.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&dialog, &activate);
    EXPECT_EQ(dialog.focusWidget(), dialog.box(0));
}

} // namespace
} // namespace tvo
