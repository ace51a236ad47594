#pragma once

#include "game/setup/RulesModel.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tvo {

class SettingsStore;

// The Rules dialog. Its controls show a RulesModel and pass every change to it; OK is its
// only exit. Opened for editing, OK stores the model as the defaults for new races and the
// model stays with its owner for the race builder. The read-only view of a race's rules
// shows them with the frames disabled and stores nothing.
class Torvalo_Rules : public QDialog {
    Q_OBJECT
public:
    // An editable dialog over `model`; OK stores it into `settings`.
    Torvalo_Rules(RulesModel& model, SettingsStore* settings, QWidget* parent = nullptr);

    void setFramesEnabled(bool enabled);
    // Shows a race's rules read-only, modally over `parent`.
    static void showReadOnly(QWidget* parent, const RuleTable& rules);

    // Shows the model's state in the controls.
    void render();

public slots:
    void reject() override {} // Esc and the window manager's close do nothing

private:
    void build();
    void buildFrames();
    void buildSwitches();
    void buildRanges();
    void buildDistances();
    void buildFinish();
    void onOk();

    RulesModel& model_;
    SettingsStore* settings_;
    std::array<QFrame*, 4> frames_{};
    std::array<QCheckBox*, RulesModel::SwitchCount> checks_{};
    std::array<QComboBox*, RulesModel::RangeCount> combos_{};
    std::array<QLineEdit*, RulesModel::DistanceCount> texts_{};
    std::array<QRadioButton*, 2> finish_{};
    QPushButton* ok_ = nullptr;
};

} // namespace tvo
