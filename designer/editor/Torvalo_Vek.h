#pragma once

#include "designer/editor/EditorUi.h"
#include "designer/editor/ToolbarTable.h"
#include "designer/editor/TrackEditor.h"
#include "platform/FileDialogPort.h"
#include "platform/MessageBox.h"
#include "platform/QtSurfaceWidget.h"
#include "platform/SettingsStore.h"
#include "platform/Timer.h"

#include <QMainWindow>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;

namespace tvo {

class Torvalo_VekCornerProp;
class Torvalo_VekTrackInfo;
class Torvalo_VekSplash;

// The track designer's main window. It builds the menus, the two toolbars, the drawing area
// and the status bar, forwards every command to its TrackEditor and shows what the editor
// tells it. The settings are read by Load and written when the window closes.
class Torvalo_Vek : public QMainWindow, public EditorUi {
    Q_OBJECT
public:
    struct Services {
        SettingsStore& settings;
        MessageBoxPort& messages;
        TimerFactory& timers;
        FileDialogPort& dialogs;
        std::filesystem::path tracksFolder;
    };

    explicit Torvalo_Vek(Services services, QWidget* parent = nullptr);
    ~Torvalo_Vek() override;

    // Start-up: the splash, the settings, the empty model and the command line. The window
    // shows itself, in its stored state, when the splash closes.
    void Load(const std::string& commandLine);

    TrackEditor& editor() { return editor_; }
    // A toolbar entry by key, a menu item or menu by name, a panel control by name.
    QAction* action(std::string_view name) const;
    // A control of the property panel by name ("SpacePropCombo", "SpacePosTxt").
    QWidget* panelControl(std::string_view name) const;
    QLabel* panel(std::string_view key) const;
    QMenu* popupMenu(std::string_view name) const;
    QtSurfaceWidget* drawArea() const { return drawArea_; }
    QToolBar* vekToolbar() const { return vekToolbar_; }
    QToolBar* vekPolyToolbar() const { return polyToolbar_; }
    Torvalo_VekSplash* splash() const;

    // EditorUi
    void setPanelText(std::string_view panel, const std::string& text) override;
    void setCaption(const std::string& caption) override { setWindowTitle(QString::fromStdString(caption)); }
    void setControl(std::string_view name, ControlState state, bool on) override;
    void setMenuCaption(std::string_view name, const std::string& caption) override;
    void setComboIndex(std::string_view name, int index) override;
    void setText(std::string_view name, const std::string& text) override;
    void setTaggedEnabled(std::string_view tag, bool enabled) override;
    void setPolygonButtons(bool visible, bool enabled) override;
    void showTrackButtons() override;
    void showDrawArea() override;
    void showCornerProp(const CornerForm& form) override;
    std::optional<TrackInfoForm> showTrackInfo(const TrackInfoForm& form) override;
    void refillCornerProp(const std::optional<CornerForm>& form) override;
    void popUpMenu(std::string_view name) override;
    void setMousePointer(int code) override;
    void setMouseIcon(std::string_view key) override;
    // The Corner Properties window, once it was first shown.
    Torvalo_VekCornerProp* cornerProp() const { return cornerProp_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbars();
    void buildToolbar(QToolBar& bar, std::span<const ToolbarEntry> entries, std::vector<QAction*>& inOrder);
    QAction* addToolbarEntry(QToolBar& bar, const ToolbarEntry& entry, QActionGroup*& group);
    void buildPanel();
    void addPanelControl(const char* labelName, const char* caption, const char* controlName, QWidget* control);
    void buildStatusBar();
    void connectMenuItem(QAction& item, std::string_view name);
    void hideBeforeFirstTrack();
    void applyPlacement(const DesignerSettings& settings);
    void showInStoredState();
    void splashClosed();
    void Unload();
    void MnuAbout();

    Services services_;
    QtSurfaceWidget* drawArea_ = nullptr;
    TrackEditor editor_;
    QToolBar* vekToolbar_ = nullptr;
    QToolBar* polyToolbar_ = nullptr;
    std::vector<QAction*> vekToolbarActions_;
    std::vector<QAction*> polyToolbarActions_;
    std::map<std::string, QAction*, std::less<>> actions_;
    std::map<std::string, QMenu*, std::less<>> popups_;
    std::map<std::string, QLabel*, std::less<>> panels_;
    std::unique_ptr<Torvalo_VekSplash> splash_;
    QPointer<QWidget> about_;
    Torvalo_VekCornerProp* cornerProp_ = nullptr;
    Torvalo_VekTrackInfo* trackInfo_ = nullptr;
    int storedState_ = 0;
    bool unloaded_ = false;
};

} // namespace tvo
