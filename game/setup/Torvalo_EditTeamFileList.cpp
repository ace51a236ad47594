/*
 * Shows the team files as a checklist and stores which of them are included. The constructor reads
 * the file names and their stored marks once, so the rows are a snapshot, and ticking changes the
 * rows alone until onOk writes them to the settings. onOk then calls the function it was given,
 * which lets the opener rebuild its lists from the new marks.
 */
#include "game/setup/Torvalo_EditTeamFileList.h"

#include "game/setup/TeamFileList.h"
#include "platform/QtDialogLayout.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tvo {

Torvalo_EditTeamFileList::Torvalo_EditTeamFileList(const Paths& paths, SettingsStore& settings,
                                                   std::function<void()> updateTeamList, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      settings_(settings), updateTeamList_(std::move(updateTeamList))
{
    setObjectName(QStringLiteral("Torvalo_EditTeamFileList"));
    setWindowTitle(QStringLiteral("Edit Team File List"));
    setModal(true);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25));
    fixTwipsSize(this, 4290, 4455);
    auto* label = new QLabel(QStringLiteral("Select team files to be included in team selection boxes"), this);
    label->setObjectName(QStringLiteral("EditTeamFileLbl"));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25));
    placeTwips(label, 60, 120, 4155, 255);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("TeamFileList"));
    placeTwips(list_, 120, 360, 4035, 3435);
    for (const std::string& name : teamFileNames(paths)) {
        auto* item = new QListWidgetItem(QString::fromStdString(name), list_);
        // The rows can be ticked but not edited, because onOk uses a row's text as the file name
        // under which its mark is stored.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(isTeamFileIncluded(settings, name) ? Qt::Checked : Qt::Unchecked);
    }
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    placeTwips(cancel, 2100, 3960, 975, 375);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    placeTwips(ok, 3180, 3960, 975, 375);
    connect(ok, &QPushButton::clicked, this, &Torvalo_EditTeamFileList::onOk);
    centreOver(this, parent);
}

void Torvalo_EditTeamFileList::onOk()
{
    // Every row is written, changed or not, and all of them before the callback: the New Game
    // dialog's callback reads the included teams back through the same settings. An empty callback
    // is skipped.
    for (int i = 0; i < list_->count(); ++i) {
        const QListWidgetItem* item = list_->item(i);
        setTeamFileIncluded(settings_, item->text().toStdString(), item->checkState() == Qt::Checked);
    }
    if (updateTeamList_) updateTeamList_();
    accept();
}

} // namespace tvo
