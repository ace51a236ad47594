#pragma once

#include "game/files/RaceClass.h"
#include "game/setup/Team.h"
#include "platform/Paths.h"

#include <QDialog>

#include <array>
#include <optional>
#include <vector>

class QLineEdit;

namespace tvo {

class FileDialogPort;
class MessageBoxPort;
class QtClickableLabel;
class QtSurfaceWidget;

// The Edit Team dialog: edits one team, previews each driver's car in the team's colours on
// the race class's car shape and saves the team as a new team file. After a successful
// Save As the dialog closes with the saved team; Cancel and the close box write nothing.
class Torvalo_EditTeam : public QDialog {
    Q_OBJECT
public:
    Torvalo_EditTeam(const Paths& paths, FileDialogPort& files, MessageBoxPort& boxes,
                     std::vector<ShapePoly> carShape, QWidget* parent = nullptr);

    // Fills the controls from a slot's team.
    void fill(const Team& team);
    // The team the controls hold.
    Team team() const;
    // The team written by Save As, once the dialog has closed that way.
    const std::optional<Team>& saved() const { return saved_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    QLineEdit* nameBox(int i, int top, const char* design);
    void choosePicture(int which);
    void chooseColour(int box);
    void showPicture(int which);
    void drawPreviews();
    void saveAs();

    const Paths& paths_;
    FileDialogPort& files_;
    MessageBoxPort& boxes_;
    std::vector<ShapePoly> carShape_;
    Team team_;
    std::array<QLineEdit*, 3> names_{};
    std::array<QtClickableLabel*, 3> pictures_{}; // team logo, driver 1, driver 2
    std::array<QtClickableLabel*, 3> colourBoxes_{};
    std::array<QtSurfaceWidget*, 2> previews_{};
    std::optional<Team> saved_;
};

} // namespace tvo
