#pragma once

#include "game/files/GameOptions.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace tvo {

// The Options dialog: five tabs of controls bound live to GameOptions, so every reader sees
// a change at once. It has no Cancel and no close button, Esc does nothing: it closes only
// through OK, whose handler the window gives (it stores the options). It opens on the View
// tab, later on the tab last selected.
class Torvalo_Options : public QDialog {
    Q_OBJECT
public:
    enum Tab { ViewTab, GameTab, EMailTab, GameLogTab, CurrentStandingsTab };

    Torvalo_Options(GameOptions& options, QWidget* parent = nullptr);

    // Called whenever a control changes its option.
    void setChangeHandler(std::function<void()> changed) { changed_ = std::move(changed); }
    // Called by OK before the dialog hides.
    void setOkHandler(std::function<void()> ok) { ok_ = std::move(ok); }

    // The controls show the options' current values.
    void showValues();
    void selectTab(Tab tab);
    QTabWidget* tabs() const { return tabs_; }

    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createViewTab();
    QWidget* createGameTab();
    QWidget* createEMailTab();
    QWidget* createGameLogTab();
    QGroupBox* createLogBoxes();
    QGroupBox* createLogSettings();
    QWidget* createStandingsTab();
    QCheckBox* box(const char* name, const char* caption, const char* tip, bool GameOptions::*field);
    QCheckBox* arrayBox(const QString& name, std::string_view caption, const char* tip, bool& value);
    void bind(QCheckBox* box, bool& value);
    void applyEMailRules();
    QLineEdit* mailText(const char* name, const char* tip, std::string GameOptions::*field);
    QLayout* createMailTransport();
    void okClicked();
    void notify();

    GameOptions& options_;
    QTabWidget* tabs_ = nullptr;
    QComboBox* trackDetailCombo_ = nullptr;
    QCheckBox* enableEMailChk_ = nullptr;
    std::vector<QWidget*> eMailControls_; // follow "Enable E-Mail Gaming"
    QLineEdit* autoCheckMailTxt_ = nullptr;
    QLineEdit* maildirTxt_ = nullptr;
    QLineEdit* sendCommandTxt_ = nullptr;
    std::array<QRadioButton*, 2> infoColorRdo_{};
    std::vector<std::pair<QCheckBox*, bool*>> boxes_;
    std::function<void()> changed_;
    std::function<void()> ok_;
    bool showing_ = false;
};

} // namespace tvo
