/*
 * Asks for a comment line, with an optional box to stop the question. ask() runs the dialog
 * modally and packs the field and the box into an Answer, while updateOk() keeps the OK button
 * matched to both during input. The caller has to look at both parts of the answer, since either
 * can be set without the other.
 */
#include "game/shell/Torvalo_DriverComm.h"

#include "platform/QtDialogLayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tvo {

Torvalo_DriverComm::Torvalo_DriverComm(QWidget* owner, bool offerDontAsk)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint)
    , text_(new QLineEdit(this))
    , dontAsk_(new QCheckBox(QStringLiteral("Don't ask me again"), this))
    , ok_(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("Torvalo_DriverComm"));
    setWindowTitle(QStringLiteral("Driver Comment"));
    fixTwipsSize(this, 5475, 1500);
    // Child widgets without a font of their own take this one over, including those already
    // created in the initialiser list.
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25));
    auto* label = new QLabel(QStringLiteral("Would you like to add a comment to the Game Log?"), this);
    label->setObjectName(QStringLiteral("Label1"));
    placeTwips(label, 60, 120, 5295, 255); // wide enough for the free fonts
    text_->setObjectName(QStringLiteral("DriverCommTxt"));
    placeTwips(text_, 60, 540, 5295, 315);
    dontAsk_->setObjectName(QStringLiteral("DontAskChk"));
    placeTwips(dontAsk_, 60, 1140, 2655, 255);
    // A hidden box can't be ticked, so the answer's dontAskAgain is then false.
    dontAsk_->setVisible(offerDontAsk);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    placeTwips(cancel, 3300, 1080, 975, 315);
    ok_->setObjectName(QStringLiteral("OKBtn"));
    placeTwips(ok_, 4380, 1080, 975, 315);
    ok_->setDefault(true);
    // The field is empty and the box unticked at first, and no signal has fired yet to work this
    // out. While OK is disabled, Enter does not press it either.
    ok_->setEnabled(false);
    connect(text_, &QLineEdit::textChanged, this, &Torvalo_DriverComm::updateOk);
    connect(dontAsk_, &QCheckBox::toggled, this, &Torvalo_DriverComm::updateOk);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    text_->setFocus();
}

// Runs on each change of the text or the box. A single space counts as text; clearing the field
// disables OK again unless the box is ticked.
void Torvalo_DriverComm::updateOk() { ok_->setEnabled(!text_->text().isEmpty() || dontAsk_->isChecked()); }

Torvalo_DriverComm::Answer Torvalo_DriverComm::ask(QWidget* owner, bool offerDontAsk)
{
    Torvalo_DriverComm dialog(owner, offerDontAsk);
    centreOver(&dialog, owner);
    // After Cancel a ticked box is ignored as well: the answer is an empty comment and false.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return {dialog.text_->text().toStdString(), dialog.dontAsk_->isChecked()};
}

} // namespace tvo
