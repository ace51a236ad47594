#pragma once

#include "platform/Paths.h"

#include <QDialog>

#include <functional>

class QListWidget;

namespace tvo {

class SettingsStore;

// The Team File List dialog: every team file with a check mark saying whether its teams
// are offered in the team lists. OK stores each mark under the file's name and calls
// `updateTeamList`; Cancel and the close box store nothing.
class Torvalo_EditTeamFileList : public QDialog {
    Q_OBJECT
public:
    Torvalo_EditTeamFileList(const Paths& paths, SettingsStore& settings, std::function<void()> updateTeamList,
                             QWidget* parent = nullptr);

private:
    void onOk();

    SettingsStore& settings_;
    std::function<void()> updateTeamList_;
    QListWidget* list_ = nullptr;
};

} // namespace tvo
