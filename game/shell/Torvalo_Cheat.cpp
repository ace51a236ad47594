/*
 * Asks for a roll value in a small modal dialog. ask() is the way in: it builds the dialog on the
 * stack with the current roll filled in, runs it, and turns the accept or reject of the two
 * buttons into a text or nothing. The text is not parsed here, so the caller has to deal with
 * entries that are not numbers.
 */
#include "game/shell/Torvalo_Cheat.h"

#include "platform/QtDialogLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tvo {

Torvalo_Cheat::Torvalo_Cheat(QWidget* owner, const std::string& roll)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint)
    , text_(new QLineEdit(QString::fromStdString(roll), this))
{
    setObjectName(QStringLiteral("Torvalo_Cheat"));
    setWindowTitle(QStringLiteral("Testing/Debug Cheat"));
    fixTwipsSize(this, 2775, 1005);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25));
    auto* label = new QLabel(QStringLiteral("Enter the roll value"), this);
    label->setObjectName(QStringLiteral("CheatLbl"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(label, 0, 180, 1635, 255); // the right edge kept, room for the free fonts
    text_->setObjectName(QStringLiteral("CheatTxt"));
    placeTwips(text_, 1740, 120, 735, 315);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    placeTwips(cancel, 60, 540, 1215, 375);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    placeTwips(ok, 1380, 540, 1215, 375);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // With the old roll selected and focused, typing a number replaces it at once.
    text_->selectAll();
    text_->setFocus();
}

std::optional<std::string> Torvalo_Cheat::ask(QWidget* owner, const std::string& roll)
{
    Torvalo_Cheat dialog(owner, roll);
    centreOver(&dialog, owner);
    // Escape and the title bar's close button reject the dialog too, so they count as Cancel.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // OK on an emptied field returns an empty string, which is not the same as the nullopt of
    // Cancel.
    return dialog.text_->text().toStdString();
}

} // namespace tvo
