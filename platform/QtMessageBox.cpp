/*
 * Shows a modal QMessageBox for a numeric style and returns the matching numeric answer. setUp()
 * chooses the buttons and resultOf() reads the pressed one by the same yes/no test on the style,
 * so a new set of buttons has to be added to both.
 */
#include "platform/QtMessageBox.h"

#include <QApplication>

namespace tvo {
namespace {

QMessageBox::Icon qtIcon(int style)
{
    switch (iconOf(style)) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QString shownText(const std::string& prompt)
{
    QString text = QString::fromUtf8(prompt.data(), qsizetype(prompt.size()));
    // The pair goes first: replacing single "\r" before it would turn "a\r\nb" into "a\n\nb", with
    // an empty line between.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

void QtMessageBox::setUp(QMessageBox& box, const std::string& prompt, int style, const std::string& title)
{
    box.setWindowTitle(QString::fromUtf8(title.data(), qsizetype(title.size())));
    // Plain text: a "<" in a driver's or a track's name must show as it is.
    box.setTextFormat(Qt::PlainText);
    box.setText(shownText(prompt));
    box.setIcon(qtIcon(style));
    if (buttonsOf(style) == vbYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Escape or closing the window counts as No, although Enter presses Yes.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
}

int QtMessageBox::resultOf(int style, QMessageBox::StandardButton pressed)
{
    if (buttonsOf(style) != vbYesNo)
        return vbOK;
    return pressed == QMessageBox::Yes ? vbYes : vbNo;
}

int QtMessageBox::MsgBox(const std::string& prompt, int style, const std::string& title)
{
    // The QPointer becomes null when its window is destroyed, and the box then goes over the
    // active window, or has no parent if there is none.
    QWidget* parent = parent_ ? parent_.data() : QApplication::activeWindow();
    QMessageBox box(parent);
    setUp(box, prompt, style, title);
    return resultOf(style, static_cast<QMessageBox::StandardButton>(box.exec()));
}

} // namespace tvo
