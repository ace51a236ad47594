/*
 * Checks message boxes that take a style number and return the button pressed, both the real Qt
 * box and a scripted one. A real box blocks its caller, so a timer queued before the call presses
 * a button from inside the box's event loop. The scripted box takes its answers from a queue and
 * records each call, and it throws when a box does not fit the script.
 */
#include "QtTestApp.h"

#include "platform/QtMessageBox.h"
#include "platform/ScriptedMessageBox.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tvo {
namespace {

TEST(QtMessageBox, StylesGiveIconsButtonsAndLines)
{
    test::qtTestApp();
    struct Case {
        int style;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton escape;
    };
    // A style is the sum of a button set and an icon. The escape button is what Esc or closing the
    // window counts as: OK where it is the only button, and No in a Yes/No box.
    const Case cases[] = {
        {vbOKOnly, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok},
        {vbOKOnly + vbCritical, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok},
        {vbOKOnly + vbExclamation, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok},
        {vbOKOnly + vbInformation, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok},
        {vbYesNo + vbQuestion, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
        {vbYesNo + vbExclamation, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
    };
    for (const Case& c : cases) {
        QMessageBox box;
        // CRLF pairs become single line feeds. Plain text format keeps <Monza> visible, where rich
        // text would take it for a tag.
        QtMessageBox::setUp(box, "The track file used to create this game:\r\n<Monza>\r\nwas not found.", c.style,
                            "Critical Error - Track File Missing");
        EXPECT_EQ(box.icon(), c.icon) << c.style;
        EXPECT_EQ(box.standardButtons(), c.buttons) << c.style;
        EXPECT_EQ(box.standardButton(box.escapeButton()), c.escape) << c.style;
        EXPECT_EQ(box.text(), "The track file used to create this game:\n<Monza>\nwas not found.");
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.windowTitle(), "Critical Error - Track File Missing");
    }
}

// Shows a real box and lets act press something on it once it is up.
int showAndAct(int style, std::function<void(QMessageBox&)> act)
{
    test::qtTestApp();
    // MsgBox() returns only when the box is closed, so the timer has to be queued first, and act
    // has to close the box or the test hangs. A failed ASSERT_NE leaves only the lambda.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(*box);
    });
    QtMessageBox port;
    return port.MsgBox("Save changes to the current game before exiting?", style, "Save Current Game");
}

void press(QMessageBox& box, QMessageBox::StandardButton which) { box.button(which)->click(); }

TEST(QtMessageBox, ReturnsTheButtonPressed)
{
    EXPECT_EQ(showAndAct(vbYesNo + vbQuestion, [](QMessageBox& b) { press(b, QMessageBox::Yes); }), vbYes);
    EXPECT_EQ(showAndAct(vbYesNo + vbQuestion, [](QMessageBox& b) { press(b, QMessageBox::No); }), vbNo);
    EXPECT_EQ(showAndAct(vbInformation, [](QMessageBox& b) { press(b, QMessageBox::Ok); }), vbOK);
    // Closing a dialog by its window button or Esc ends in reject(), which must count as No here.
    EXPECT_EQ(showAndAct(vbYesNo + vbQuestion, [](QMessageBox& b) { b.reject(); }), vbNo) << "closed";
}

TEST(QtMessageBox, BoxesStandOverTheWindowGivenAfterTheyWereMade)
{
    test::qtTestApp();
    QWidget window;
    window.setGeometry(100, 100, 800, 600);
    window.show();
    QtMessageBox port;
    // The parent is set on an existing port, so it has to be looked up when a box is shown.
    port.setParentWindow(&window);
    // Filled in by the timer while the box is up, and compared only after MsgBox() has returned.
    QWidget* parent = nullptr;
    QTimer::singleShot(0, [&parent] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        parent = box->parentWidget();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(port.MsgBox("Skipping 2 or more stops will cause your car to be eliminated!", vbYesNo + vbCritical,
                          "Elimination Alert"),
              vbNo);
    EXPECT_EQ(parent, &window);
}

TEST(ScriptedMessageBox, RecordsEachBoxAndAnswersInOrder)
{
    ScriptedMessageBox boxes;
    // expect() ties its answer to a title, while answer() accepts the next box whatever its title.
    boxes.expect("Overtshoot Warning", vbNo).answer(vbOK);
    EXPECT_EQ(boxes.MsgBox("Too fast", vbYesNo + vbExclamation, "Overtshoot Warning"), vbNo);
    EXPECT_FALSE(boxes.done());
    EXPECT_EQ(boxes.MsgBox("Sent", vbInformation, "Game File E-Mail Sent"), vbOK);
    EXPECT_TRUE(boxes.done());
    // 52 is vbYesNo, 4, plus vbExclamation, 48; 64 is vbInformation alone.
    EXPECT_EQ(boxes.calls(), (std::vector<MsgBoxCall>{{"Too fast", 52, "Overtshoot Warning"},
                                                      {"Sent", 64, "Game File E-Mail Sent"}}));
}

TEST(ScriptedMessageBox, AnUnscriptedBoxFailsTheTest)
{
    struct Case {
        const char* why;
        std::function<void(ScriptedMessageBox&)> script;
        int style;
    };
    // Each case breaks one rule: an answer must be left, the title must match, and the answer must
    // be a button of the box. In the second case Yes would suit the Yes/No box, so the title alone
    // causes the failure.
    const Case cases[] = {
        {"no answer left", [](ScriptedMessageBox&) {}, vbOKOnly},
        {"another title expected", [](ScriptedMessageBox& b) { b.expect("Delete Corner", vbYes); }, vbYesNo},
        {"an OK box cannot say Yes", [](ScriptedMessageBox& b) { b.answer(vbYes); }, vbInformation},
        {"a Yes/No box cannot say OK", [](ScriptedMessageBox& b) { b.answer(vbOK); }, vbYesNo + vbQuestion},
    };
    for (const Case& c : cases) {
        ScriptedMessageBox boxes;
        c.script(boxes);
        // The call and the failure are recorded even though MsgBox() throws, so a test can still
        // find them if the code in between catches the exception.
        EXPECT_THROW(boxes.MsgBox("Are you sure?", c.style, "Delete Polygon"), UnexpectedMessageBox) << c.why;
        EXPECT_EQ(boxes.calls().size(), 1u) << c.why;
        EXPECT_EQ(boxes.failures().size(), 1u) << c.why;
    }
}

} // namespace
} // namespace tvo
