/*
 * Runs the designer's main window: the constructor wires the drawing area to the editor and builds
 * the bars, and Load then restores the settings, starts the editor and passes it the command line.
 * The window stays hidden until the splash closes, and splashClosed then shows it in its stored
 * state. Commands go from Qt signals into the editor, which answers through the EditorUi
 * overrides; these find actions, panels and popup menus by name in maps filled while the bars are
 * built. Closing the window leads to Unload, which writes the settings once.
 */
#include "designer/editor/Torvalo_Vek.h"

#include "designer/editor/QtVekKeyPreview.h"
#include "designer/editor/QtVekMouse.h"
#include "designer/editor/Torvalo_VekAbout.h"
#include "designer/editor/Torvalo_VekCornerProp.h"
#include "designer/editor/Torvalo_VekTrackInfo.h"
#include "designer/editor/Torvalo_VekSplash.h"
#include "pictures/Pictures.h"
#include "platform/QtStartupLog.h"
#include "platform/Units.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <vector>

namespace tvo {

namespace {

constexpr int MinimumWidth = 800;
constexpr int MinimumHeight = 560;

// Settings hold window and screen areas in twips while Qt works in pixels; pixelsOf converts back.
TwipsRect twipsOf(const QRect& pixels)
{
    return {static_cast<float>(pixelsToTwips(pixels.x())), static_cast<float>(pixelsToTwips(pixels.y())),
            static_cast<float>(pixelsToTwips(pixels.width())), static_cast<float>(pixelsToTwips(pixels.height()))};
}

int pixelsOf(float twips) { return roundToInt(twips / TwipsPerPixel); }

// The screens' areas, the primary screen first.
std::vector<TwipsRect> screenAreas()
{
    // Stays empty when there is no screen at all, since the primary screen may be null.
    std::vector<TwipsRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas.push_back(twipsOf(primary->geometry()));
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas.push_back(twipsOf(screen->geometry()));
    return areas;
}

} // namespace

// The editor takes the drawing area's surface and this window while it is being constructed, so
// services_ and drawArea_ must stay declared before editor_. The action, menu and panel maps are
// declared after it and do not exist yet at that point, so the editor's constructor must not call
// back into the window.
Torvalo_Vek::Torvalo_Vek(Services services, QWidget* parent)
    : QMainWindow(parent)
    , services_(std::move(services))
    , drawArea_(new QtSurfaceWidget(this))
    , editor_({drawArea_->surface(), services_.messages, services_.timers, *this, services_.dialogs, services_.settings,
               services_.tracksFolder})
{
    setWindowTitle(QStringLiteral("Torvalo Track Designer"));
    setWindowIcon(programIcon(QStringLiteral("TVO_Vek")));
    setMinimumSize(MinimumWidth, MinimumHeight);
    drawArea_->setObjectName(QStringLiteral("DrawArea"));
    // A click gives the drawing area the keyboard focus, as does every track shown: the
    // editor's letter keys reach the focused control too and would pick items of a combo.
    drawArea_->setFocusPolicy(Qt::StrongFocus);
    // Painting is left to the editor: each repaint of the area has it draw the view again.
    drawArea_->setPaintHandler([this] { editor_.RefreshView(); });
    setCentralWidget(drawArea_);
    new QtVekMouse(*drawArea_, editor_);
    new QtVekKeyPreview(*this, editor_);
    // Takes the first character of the locale's decimal point, such as ',' in a German locale.
    editor_.setDecimalSeparator(QLocale().decimalPoint().at(0).toLatin1());
    buildMenus();
    buildToolbars();
    buildStatusBar();
    // Comes last because it hides actions and the status bar that the build steps have just
    // created.
    hideBeforeFirstTrack();
}

Torvalo_Vek::~Torvalo_Vek() = default;

// The splash goes up first, so it is on screen while the settings are read and the track is
// loaded. The main window is only sized and placed here; showing it is left to splashClosed.
void Torvalo_Vek::Load(const std::string& commandLine)
{
    splash_ = std::make_unique<Torvalo_VekSplash>(services_.timers, [this] { splashClosed(); });
    stampFirstFrame(*splash_, "splash first frame");
    splash_->show();
    // The screen areas go into the reading of the settings, before any window position is applied.
    const auto screens = screenAreas();
    const DesignerSettings settings = DesignerSettings::read(services_.settings, screens);
    applyPlacement(settings);
    editor_.startUp(settings);
    // The layout is settled first, so that a track from the command line is centred on the
    // drawing area's real size.
    ensurePolished();
    if (layout())
        layout()->activate();
    editor_.runCommandLine(commandLine);
    startupStamp("start-up done");
}

void Torvalo_Vek::applyPlacement(const DesignerSettings& settings)
{
    // Only remembered here, because applying the state now would show the window behind the
    // splash.
    storedState_ = settings.windowState;
    const TwipsRect& bounds = settings.window;
    // Qt holds the size to the minimum set in the constructor, so a stored width of 600 still
    // gives 800 pixels.
    resize(pixelsOf(bounds.width), pixelsOf(bounds.height));
    move(pixelsOf(bounds.left), pixelsOf(bounds.top));
}

void Torvalo_Vek::showInStoredState()
{
    // Any value other than the two known states gives a normal window.
    if (storedState_ == WindowMaximized)
        showMaximized();
    else if (storedState_ == WindowMinimized)
        showMinimized();
    else
        show();
}

// Runs when the splash closes, be it by itself or because Unload closes it. In the second case
// unloaded_ is already set, which keeps the window from appearing again while it is shutting down.
void Torvalo_Vek::splashClosed()
{
    startupStamp("splash closed");
    // The splash asks to be closed from its own handlers; it is deleted once they have returned.
    QTimer::singleShot(0, this, [this] { splash_.reset(); });
    if (!unloaded_)
        showInStoredState();
}

Torvalo_VekSplash* Torvalo_Vek::splash() const { return splash_.get(); }

// setChecked emits toggled but not triggered, and the toolbar commands listen to triggered, so the
// editor gets no command from this.
bool Torvalo_Vek::event(QEvent* event)
{
    // Each activation shows the medium grid pressed; the grid steps in force stay.
    if (event->type() == QEvent::WindowActivate)
        if (QAction* grid = action("GridMedium"))
            grid->setChecked(true);
    return QMainWindow::event(event);
}

void Torvalo_Vek::closeEvent(QCloseEvent* event)
{
    Unload();
    event->accept();
}

// Runs its body once, however often the window is closed. The flag is set before the splash is
// closed, because splashClosed reads it.
void Torvalo_Vek::Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    if (splash_)
        splash_->close();
    // The About window runs its own event loop inside MnuAbout; closing it lets that loop end.
    if (about_)
        about_->close();
    DesignerSettings settings;
    // Minimized is tested first because Qt can report a window as both minimized and maximized.
    // With neither, the default state of the settings stays.
    if (isMinimized())
        settings.windowState = WindowMinimized;
    else if (isMaximized())
        settings.windowState = WindowMaximized;
    // pos() includes the frame and size() does not, which matches the move and resize in
    // applyPlacement.
    settings.window = twipsOf(QRect(pos(), size()));
    // The editor adds its own values before the single write, so window and editor settings are
    // stored together.
    editor_.storeInto(settings);
    settings.write(services_.settings);
}

void Torvalo_Vek::MnuAbout()
{
    auto* about = new Torvalo_VekAbout(this);
    // A QPointer, so it turns null by itself on the delete below and Unload never meets a dangling
    // pointer.
    about_ = about;
    about->exec();
    delete about;
}

QAction* Torvalo_Vek::action(std::string_view name) const
{
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = actions_.find(name);
    return found == actions_.end() ? nullptr : found->second;
}

QLabel* Torvalo_Vek::panel(std::string_view key) const
{
    const auto found = panels_.find(key);
    return found == panels_.end() ? nullptr : found->second;
}

QMenu* Torvalo_Vek::popupMenu(std::string_view name) const
{
    const auto found = popups_.find(name);
    return found == popups_.end() ? nullptr : found->second;
}

void Torvalo_Vek::setPanelText(std::string_view key, const std::string& text)
{
    if (QLabel* label = panel(key))
        label->setText(QString::fromStdString(text));
}

// Names cover menu items, toolbar entries and panel controls alike, since they share one map; an
// unknown name is ignored. Checking an action here does not run its command, as only triggered is
// connected.
void Torvalo_Vek::setControl(std::string_view name, ControlState state, bool on)
{
    QAction* control = action(name);
    if (!control)
        return;
    switch (state) {
    case ControlState::Enabled: control->setEnabled(on); break;
    case ControlState::Visible: control->setVisible(on); break;
    case ControlState::Checked: control->setChecked(on); break;
    }
}

void Torvalo_Vek::setMenuCaption(std::string_view name, const std::string& caption)
{
    if (QAction* item = action(name))
        item->setText(QString::fromStdString(caption));
}

// Gives nullptr for an unknown name and for an action that is not on the polygon toolbar, such as
// a menu item.
QWidget* Torvalo_Vek::panelControl(std::string_view name) const
{
    QAction* control = action(name);
    return control ? polyToolbar_->widgetForAction(control) : nullptr;
}

void Torvalo_Vek::setComboIndex(std::string_view name, int index)
{
    if (auto* combo = qobject_cast<QComboBox*>(panelControl(name))) {
        // Without the blocker the change would reach the editor as if the user had picked the
        // item.
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(index);
    }
}

void Torvalo_Vek::setText(std::string_view name, const std::string& text)
{
    if (auto* box = qobject_cast<QLineEdit*>(panelControl(name))) {
        // Keeps textChanged from sending the text back to the editor as typed input.
        const QSignalBlocker quiet(box);
        box->setText(QString::fromStdString(text));
    }
}

void Torvalo_Vek::setTaggedEnabled(std::string_view tag, bool enabled)
{
    // Compares the property that buildToolbar sets, and covers the main toolbar only, separators
    // included.
    for (QAction* entry : vekToolbarActions_)
        if (entry->property("tag").toString() == QString::fromUtf8(tag.data(), static_cast<qsizetype>(tag.size())))
            entry->setEnabled(enabled);
}

void Torvalo_Vek::setPolygonButtons(bool visible, bool enabled)
{
    // The list holds the table's entries first and the panel's labels and controls after them.
    // With 15 entries only indexes 0 to 14 change; the panel controls are switched one by one
    // through setControl.
    for (std::size_t i = 0; i < vekPolyToolbarEntries().size() && i < polyToolbarActions_.size(); ++i) {
        polyToolbarActions_[i]->setVisible(visible);
        polyToolbarActions_[i]->setEnabled(enabled);
    }
}

void Torvalo_Vek::showTrackButtons()
{
    // The first three entries are never hidden, so this starts at the same index as
    // hideBeforeFirstTrack.
    for (std::size_t i = 3; i < vekToolbarActions_.size(); ++i)
        vekToolbarActions_[i]->setVisible(true);
}

void Torvalo_Vek::showDrawArea()
{
    drawArea_->show();
    drawArea_->setFocus();
    statusBar()->show();
    // The drawing area gets its real size now, before the editor centres the view on it.
    if (layout())
        layout()->activate();
}

void Torvalo_Vek::popUpMenu(std::string_view name)
{
    // popup returns at once, and the chosen item reports through its own triggered signal.
    if (QMenu* menu = popupMenu(name))
        menu->popup(QCursor::pos());
}

void Torvalo_Vek::setMousePointer(int code)
{
    switch (code) {
    case MousePointers::SizeAll: drawArea_->setCursor(Qt::SizeAllCursor); break;
    case MousePointers::SizeNS: drawArea_->setCursor(Qt::SizeVerCursor); break;
    case MousePointers::SizeWE: drawArea_->setCursor(Qt::SizeHorCursor); break;
    default: drawArea_->setCursor(Qt::ArrowCursor); break;
    }
}

void Torvalo_Vek::setMouseIcon(std::string_view key)
{
    drawArea_->setCursor(pictureCursor(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())), devicePixelRatioF()));
}

std::optional<TrackInfoForm> Torvalo_Vek::showTrackInfo(const TrackInfoForm& form)
{
    // Created on first use and kept for later calls; the window owns it as its parent.
    if (!trackInfo_) trackInfo_ = new Torvalo_VekTrackInfo(this);
    return trackInfo_->edit(form);
}

void Torvalo_Vek::showCornerProp(const CornerForm& form)
{
    if (!cornerProp_)
        cornerProp_ = new Torvalo_VekCornerProp(this, [this](const CornerForm& texts) { return editor_.FillCornerArray(texts); });
    // Filled before adjustSize, so that the size used for centring fits the new texts.
    cornerProp_->fill(form);
    cornerProp_->adjustSize();
    const QRect window = frameGeometry();
    // Centres over the frame: with the frame at 100 and 800 wide, a 300 wide window goes to 100 +
    // 400 - 150 = 350.
    cornerProp_->move(window.left() + window.width() / 2 - cornerProp_->width() / 2,
                      window.top() + window.height() / 2 - cornerProp_->height() / 2);
    cornerProp_->show();
    // The window may already be open behind another one, where show alone would leave it.
    cornerProp_->raise();
    cornerProp_->activateWindow();
}

void Torvalo_Vek::refillCornerProp(const std::optional<CornerForm>& form)
{
    // A hidden window needs no update, because showCornerProp fills it each time it opens.
    if (!cornerProp_ || !cornerProp_->isVisible())
        return;
    if (form)
        cornerProp_->fill(*form);
    else
        cornerProp_->hide();
}

void Torvalo_Vek::hideBeforeFirstTrack()
{
    for (std::size_t i = 3; i < vekToolbarActions_.size(); ++i)
        vekToolbarActions_[i]->setVisible(false);
    // Hides the panel's labels and controls too, which buildPanel appended to the same list.
    for (QAction* entry : polyToolbarActions_)
        entry->setVisible(false);
    drawArea_->hide();
    statusBar()->hide();
}

} // namespace tvo
