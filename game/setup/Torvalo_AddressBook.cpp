/*
 * Collects the e-mail addresses for an e-mail game and lets the dialog close once they are usable.
 * The constructor builds one row per driver and fills the local address from the settings; from
 * then on each text change runs updateOk, which alone decides whether OK can be pressed. onOk
 * stores the local address and accepts, after which the caller can read localEMail and addresses
 * from the dialog object.
 */
#include "game/setup/Torvalo_AddressBook.h"

#include "game/setup/NewGameSetup.h"
#include "game/setup/SetupSettings.h"
#include "platform/QtDialogLayout.h"
#include "platform/QtSelectOnFocus.h"
#include "platform/SettingsStore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tvo {
namespace {

QLabel* boldLabel(QWidget* parent, int index, const char* caption, int left, int top, int width, Qt::Alignment align)
{
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(controlName("AddressBookLbl", index));
    label->setAlignment(align | Qt::AlignVCenter);
    label->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    placeTwips(label, left, top, width, 255);
    return label;
}

// Refuses a double quote, a carriage return or a line feed anywhere in the text. An empty text
// passes, so updateOk tests the local address for emptiness itself.
bool safeAddress(const QString& text)
{
    return !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'));
}

} // namespace

Torvalo_AddressBook::Torvalo_AddressBook(const std::vector<std::string>& drivers, SettingsStore& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), settings_(settings)
{
    setObjectName(QStringLiteral("Torvalo_AddressBook"));
    setWindowTitle(QStringLiteral("Address Book"));
    setModal(true);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25));
    boldLabel(this, 0, "Local E-Mail", 960, 240, 1155, Qt::AlignRight);
    boldLabel(this, 2, "Driver", 660, 720, 975, Qt::AlignHCenter);
    boldLabel(this, 3, "Player's E-Mail Address", 2580, 720, 2235, Qt::AlignHCenter);
    local_ = new QLineEdit(this);
    local_->setObjectName(QStringLiteral("LocalEMailTxt"));
    local_->setToolTip(QStringLiteral("Enter the local E-Mail address"));
    placeTwips(local_, 2220, 180, 2895, 315);
    selectAllOnFocus(*local_);
    connect(local_, &QLineEdit::textChanged, this, &Torvalo_AddressBook::updateOk);
    for (std::size_t r = 0; r < drivers.size(); ++r) {
        const int row = static_cast<int>(r);
        auto* name = new QLabel(QString::fromStdString(drivers[r]), this);
        name->setObjectName(controlName("DriverNameLbl", row));
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placeTwips(name, 60, 1020 + 300 * row, 2055, 255);
        auto* address = new QLineEdit(QString::fromLatin1(LocalAddress), this);
        address->setObjectName(controlName("RemoteEMailTxt", row));
        address->setToolTip(QStringLiteral("Enter the player's E-Mail address"));
        placeTwips(address, 2220, 960 + 300 * row, 2895, 315);
        selectAllOnFocus(*address);
        // A cleared box falls back to the local marker. That setText sends textChanged again, but
        // the nested call finds text and does not refill, so the recursion ends there.
        connect(address, &QLineEdit::textChanged, this, [this, address](const QString& text) {
            if (text.isEmpty()) address->setText(QString::fromLatin1(LocalAddress));
            updateOk();
        });
        remote_.push_back(address);
    }
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OKBtn"));
    ok_->setDefault(true);
    // The button sits 650 twips below the top of the last row: with 4 drivers that is 960 + 900 +
    // 650 = 2510, and the window becomes 2510 + 850 = 3360 high.
    const int okTop = 960 + 300 * (static_cast<int>(drivers.size()) - 1) + 650;
    placeTwips(ok_, 5160, okTop, 1035, 375);
    connect(ok_, &QPushButton::clicked, this, &Torvalo_AddressBook::onOk);
    fixTwipsSize(this, 6285, okTop + 850);
    local_->setText(QString::fromStdString(settings_.GetSetting(GameApplication, "Settings", "LocalEMail")));
    // Needed even after the setText above: an empty stored address leaves the text unchanged, so
    // no textChanged arrives and OK would stay enabled.
    updateOk();
    centreOver(this, parent);
}

std::string Torvalo_AddressBook::localEMail() const { return local_->text().trimmed().toStdString(); }

std::vector<std::string> Torvalo_AddressBook::addresses() const
{
    std::vector<std::string> out;
    for (const QLineEdit* edit : remote_) out.push_back(edit->text().trimmed().toStdString());
    return out;
}

void Torvalo_AddressBook::updateOk()
{
    bool ok = !local_->text().trimmed().isEmpty() && safeAddress(local_->text());
    for (const QLineEdit* edit : remote_) ok = ok && safeAddress(edit->text());
    // ok_ is still null while the constructor builds the rows, when a text change could already
    // lead here.
    if (ok_) ok_->setEnabled(ok);
}

void Torvalo_AddressBook::onOk()
{
    settings_.SaveSetting(GameApplication, "Settings", "LocalEMail", localEMail());
    accept();
}

} // namespace tvo
