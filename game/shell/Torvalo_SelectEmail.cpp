/*
 * Asks the player which of the given addresses is theirs and returns the pick as text. choose puts
 * the dialog on the stack, centres it over the owner and runs it modally; the constructor lays out
 * the controls and fills the combo in the list's order. Closing and rejecting are both blocked, so
 * exec ends through the accept wired to the OK button, and the combo is read after that.
 */
#include "game/shell/Torvalo_SelectEmail.h"

#include "platform/QtDialogLayout.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace tvo {

namespace {

constexpr const char* Explanation =
    "The game file being loaded is an E-Mail race, but your local E-Mail address does not appear to match any of "
    "those listed in the file. Please select your email address from those listed below.";

} // namespace

// CustomizeWindowHint with just the title hint leaves the close button off the title bar.
Torvalo_SelectEmail::Torvalo_SelectEmail(QWidget* owner, const std::vector<std::string>& addresses)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , combo_(new QComboBox(this))
{
    setObjectName(QStringLiteral("Torvalo_SelectEmail"));
    setWindowTitle(QStringLiteral("Select Local E-Mail Address"));
    fixTwipsSize(this, 4680, 2100);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25));
    auto* label = new QLabel(QString::fromLatin1(Explanation), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);
    placeTwips(label, 293, 180, 4095, 795);
    combo_->setObjectName(QStringLiteral("EMailAddressCombo"));
    combo_->setEditable(false);
    placeTwips(combo_, 120, 1140, 4455, 315);
    for (const std::string& address : addresses)
        combo_->addItem(QString::fromStdString(address));
    // The first address is preselected, so OK without a choice returns it; an empty list leaves
    // index -1 and choose returns an empty string.
    combo_->setCurrentIndex(addresses.empty() ? -1 : 0);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    placeTwips(ok, 3600, 1620, 975, 375);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// The window's close does nothing: only OK answers.
void Torvalo_SelectEmail::closeEvent(QCloseEvent* event) { event->ignore(); }

std::string Torvalo_SelectEmail::choose(QWidget* owner, const std::vector<std::string>& addresses)
{
    Torvalo_SelectEmail dialog(owner, addresses);
    centreOver(&dialog, owner);
    dialog.exec();
    // The dialog is hidden by now but still alive on the stack, so its combo can be read.
    return dialog.combo_->currentText().toStdString();
}

} // namespace tvo
