#pragma once

#include "game/setup/NewGameSetup.h"
#include "game/setup/SetupFileEntries.h"
#include "platform/Paths.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace tvo {

class FileDialogPort;
class MessageBoxPort;
class SettingsStore;

// What the New Game dialog works with.
struct NewGameServices {
    Paths paths;
    SettingsStore& settings;
    FileDialogPort& files;
    MessageBoxPort& boxes;
    bool emailGaming = false; // the Options dialog's "Enable E-Mail Gaming"
    std::function<bool()> mailAvailable; // whether mail can be sent; none: never
};

// The New Game dialog: game type, class, race length, circuit and up to ten teams on two
// pages of five slots. The widgets only show the setup's models and pass every choice to
// them. OK leaves the choices in the setup, after warning in an e-mail game when mail cannot
// be sent; Cancel and the close box change nothing else.
class Torvalo_NewGame : public QDialog {
    Q_OBJECT
public:
    Torvalo_NewGame(NewGameSetup& setup, NewGameServices services, QWidget* parent = nullptr);

    // Rereads the included team files; every slot becomes empty.
    void UpdateTeamList();
    // Shows the models' state in the widgets.
    void render();
    bool canStart() const;

private:
    struct SlotWidgets {
        QFrame* box = nullptr;
        QLabel* label = nullptr;
        QLabel* logo = nullptr;
        QComboBox* list = nullptr;
        QPushButton* edit = nullptr;
        std::array<QLabel*, 2> pictures{};
        std::array<QLabel*, 2> colours{};
        std::array<QCheckBox*, 2> checks{};
    };

    void buildHeader();
    void buildSlots();
    void buildSlot(int slot, QWidget* page);
    void buildButtons();
    void loadLists();
    void renderSlot(int slot);
    void renderDriver(int box);
    void renderPages();
    void chooseRaceType(int index);
    void chooseTrack(int index);
    void checkDriver(int box, bool on);
    void editTeam(int slot);
    void editTeamList();
    void showRules();
    void onOk();

    NewGameSetup& setup_;
    NewGameServices services_;
    std::vector<FileEntry> classes_;
    std::vector<FileEntry> tracks_;
    QComboBox* gameType_ = nullptr;
    QComboBox* raceClass_ = nullptr;
    QComboBox* raceType_ = nullptr;
    QComboBox* track_ = nullptr;
    QLabel* numPlayers_ = nullptr;
    std::array<QFrame*, 2> pages_{};
    int page_ = 0;
    QToolButton* prevTeams_ = nullptr;
    QToolButton* nextTeams_ = nullptr;
    std::array<SlotWidgets, TeamSlotsModel::SlotCount> slots_{};
    QPushButton* ok_ = nullptr;
};

} // namespace tvo
