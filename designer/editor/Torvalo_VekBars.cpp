/*
 * Builds the main window's menus, toolbars, property panel and status bar from tables, and
 * connects each command to the editor. Actions are entered by name in one shared map and status
 * labels in another, which is how the editor's later calls find them. The toolbars also keep
 * ordered lists of their actions, whose positions match the tables. Because the property panel is
 * appended to the polygon toolbar's list, it has to be built after that toolbar's entries.
 */
#include "designer/editor/DesignerMenus.h"
#include "designer/editor/PanelItems.h"
#include "designer/editor/Torvalo_Vek.h"

#include "designer/tools/StartGridTools.h"
#include "designer/tools/PolyColors.h"
#include "pictures/Pictures.h"
#include "platform/QtSelectOnFocus.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <map>

namespace tvo {

namespace {

// Goes by the view's length, so the text need not end in a null character.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The status bar's panels: key, text at start, tooltip.
struct PanelSpec {
    // Serves as the label's object name and as the key for setPanelText.
    const char* key;
    const char* text;
    const char* toolTip;
};

constexpr PanelSpec StatusPanels[] = {
    {"Mode", "Current Mode", "Choose the editing mode from the toolbar above"},
    {"Grid", "Grid Setting", "Choose the grid setting from the toolbar above"},
    {"Zoom", "Scale Amount", "Current Zoom level"},
    {"CurrLane", "Lane 1, Inside", "This is the current lane being edited"},
    {"CurrSpace", "Space:1", "Current space being edited"},
    {"SpaceX", "X:0", "X coordinate of current space being edited"},
    {"SpaceY", "Y:0", ""},
    {"CurrRot", "Ang:0", "Angle of current space being edited"},
    {"CurrScl", "Length:1", "Length of the current space"},
    {"Segment", "Segment:", "Segment current space belongs to"},
    {"Corner", "Corner: N/A", "Corner current space belongs to"},
};

// The items go in before a caller connects the combo. Adding the first item selects it and emits
// currentIndexChanged, which would otherwise reach the editor during construction.
QComboBox* comboOf(const QStringList& items, const char* toolTip)
{
    auto* combo = new QComboBox;
    combo->addItems(items);
    combo->setToolTip(QString::fromUtf8(toolTip));
    return combo;
}

} // namespace

void Torvalo_Vek::buildMenus()
{
    // An entry goes into the menu last opened one level above it: a level 1 menu is stored in
    // menus[1], and the level 2 items after it are added there. The table must therefore list a
    // menu before its contents, with no menu deeper than level 2 and no item deeper than level 3.
    QMenu* menus[3] = {nullptr, nullptr, nullptr}; // the menu open at each level
    for (const MenuEntry& entry : designerMenus()) {
        const QString caption = qs(entry.caption);
        QAction* item = nullptr;
        if (entry.level == 0) {
            // A popup menu belongs to the window but not to the menu bar; it is opened by name
            // through popUpMenu.
            menus[0] = entry.popup ? new QMenu(caption, this) : menuBar()->addMenu(caption);
            if (entry.popup)
                popups_.emplace(std::string(entry.name), menus[0]);
            // A menu's own action stands for it, so the shared lines below name, enable and show
            // menus, separators and items in the same way.
            item = menus[0]->menuAction();
        } else if (entry.kind == MenuKind::Menu) {
            menus[entry.level] = menus[entry.level - 1]->addMenu(caption);
            item = menus[entry.level]->menuAction();
        } else if (entry.kind == MenuKind::Separator) {
            item = menus[entry.level - 1]->addSeparator();
        } else {
            item = menus[entry.level - 1]->addAction(caption);
            item->setShortcut(QKeySequence(qs(entry.shortcut)));
            item->setCheckable(entry.checkable);
            item->setChecked(entry.checked);
            connectMenuItem(*item, entry.name);
        }
        item->setObjectName(qs(entry.name));
        item->setEnabled(entry.enabled);
        item->setVisible(entry.visible);
        // emplace keeps the first action entered under a name, so a later entry with the same name
        // would not be found by action().
        actions_.emplace(std::string(entry.name), item);
    }
}

// Picks the handler by the item's name: single commands in the chain, then the polygon commands,
// the numbered items and the drawing toggles. An item whose name matches none of them stays
// without a handler, so a renamed table entry must be renamed here too.
void Torvalo_Vek::connectMenuItem(QAction& item, std::string_view name)
{
    // Drops the checked argument of triggered. The item is also the connection's context, so the
    // connection ends with it.
    const auto on = [&item](std::function<void()> handler) {
        QObject::connect(&item, &QAction::triggered, &item, [handler = std::move(handler)] { handler(); });
    };
    if (name == "MnuExit")
        on([this] { close(); });
    else if (name == "MnuAbout")
        on([this] { MnuAbout(); });
    else if (name == "MnuOpen")
        on([this] { editor_.MnuOpen(); });
    else if (name == "MnuSave")
        on([this] { editor_.MnuSave(); });
    else if (name == "MnuSaveAs")
        on([this] { editor_.MnuSaveAs(); });
    else if (name == "MnuTrackInfo")
        on([this] { editor_.ShowTrackInfoForm(); });
    else if (name == "MnuNew3" || name == "MnuNew4")
        on([this, four = name == "MnuNew4"] { editor_.newTrack(four); });
    else if (name == "MnuDrawFullDetail")
        on([this] { editor_.switchView(); });
    else if (name == "MnuAssignSeg")
        on([this] { editor_.MnuAssignSeg(); });
    else if (name == "MnuAutoTagSpaces")
        on([this] { editor_.MnuAutoTagSpaces(); });
    else if (name == "MnuReorder")
        on([this] { editor_.MnuReorder(); });
    else if (name == "MnuCreatePitPaint")
        on([this] { editor_.MnuCreatePitPaint(); });
    else if (name == "MnuNormalStartGrid" || name == "MnuTightStartGrid")
        on([this, step = name == "MnuNormalStartGrid" ? NormalGridRowStep : TightGridRowStep] { editor_.MnuCreateStartGrid(step); });
    else if (name == "MnuClearStartGrid")
        on([this] { editor_.MnuClearStartGrid(); });
    else if (name == "MnuCenterTrack")
        on([this] { editor_.MnuCenterTrack(); });
    else if (name == "MnuSetBackColor")
        on([this] { editor_.MnuSetBackColor(); });
    else if (name == "MnuCornerInfo")
        on([this] { editor_.ShowCornerProp(); });
    else if (name == "MnuDeleteCorner")
        on([this] { editor_.MnuDeleteCorner(); });
    else if (name == "MnuClearAllTags" || name == "MnuClearCornerTags" || name == "MnuClearStraightTags")
        on([this, which = name == "MnuClearAllTags" ? TagSpaces::All : name == "MnuClearCornerTags" ? TagSpaces::Corner : TagSpaces::Straight] {
            // The tag choice was made when the item was connected and is held by value, as the
            // name is gone by the time of the click.
            editor_.MnuClearTags(which);
        });
    using Command = void (TrackEditor::*)();
    // Commands without arguments and with the same signature need only a row here. The map is
    // static and so is built once, not for each item.
    static const std::map<std::string_view, Command> polygonCommands = {
        {"MnuDupPoly", &TrackEditor::DuplicatePolygon}, {"MnuDeletePoly", &TrackEditor::DeletePolygon},
        {"MnuAddVtx", &TrackEditor::MnuAddVtx},         {"MnuDeleteVtx", &TrackEditor::MnuDeleteVtx},
        {"MnuCreateOutline", &TrackEditor::CreateTrackOutline},
    };
    if (const auto found = polygonCommands.find(name); found != polygonCommands.end())
        on([this, command = found->second] { (editor_.*command)(); });
    // The names run from "MnuRecentTrack(0)" to "MnuRecentTrack(4)", and the number is passed on
    // unchanged, counted from 0.
    for (int index = 0; index < 5; ++index)
        if (name == "MnuRecentTrack(" + std::to_string(index) + ")")
            on([this, index] { editor_.MnuRecentTrack(index); });
    // Detail levels count from 1: "MnuDetail(3)" calls chooseDetailLevel(3).
    for (int level = 1; level <= 4; ++level)
        if (name == "MnuDetail(" + std::to_string(level) + ")")
            on([this, level] { editor_.chooseDetailLevel(level); });
    for (const DrawToggleNames& toggle : DrawToggles)
        if (name == toggle.menuItem)
            on([this, t = toggle.toggle] { editor_.toggleDraw(t); });
}

void Torvalo_Vek::buildToolbars()
{
    vekToolbar_ = addToolBar(QStringLiteral("Vek_Toolbar"));
    vekToolbar_->setObjectName(QStringLiteral("Vek_Toolbar"));
    // Puts the polygon toolbar on a row of its own below the main one.
    addToolBarBreak();
    polyToolbar_ = addToolBar(QStringLiteral("Vek_PolyToolbar"));
    polyToolbar_->setObjectName(QStringLiteral("Vek_PolyToolbar"));
    for (QToolBar* bar : {vekToolbar_, polyToolbar_}) {
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setIconSize(QSize(16, 16));
    }
    buildToolbar(*vekToolbar_, vekToolbarEntries(), vekToolbarActions_);
    buildToolbar(*polyToolbar_, vekPolyToolbarEntries(), polyToolbarActions_);
    // Comes after the polygon toolbar's entries, because setPolygonButtons takes the first actions
    // of that list to be the table's.
    buildPanel();
}

void Torvalo_Vek::buildToolbar(QToolBar& bar, std::span<const ToolbarEntry> entries, std::vector<QAction*>& inOrder)
{
    // Carried from entry to entry, so that neighbouring Group entries end up in the same exclusive
    // group.
    QActionGroup* group = nullptr;
    for (const ToolbarEntry& entry : entries) {
        QAction* action = addToolbarEntry(bar, entry, group);
        // Set on separators as well, so setTaggedEnabled can switch a separator together with its
        // commands.
        action->setProperty("tag", qs(entry.tag));
        // Every entry is appended, separators too, which keeps list positions equal to table
        // positions.
        inOrder.push_back(action);
        // Entries without a key are reachable only by position or tag.
        if (!entry.key.empty())
            actions_.emplace(std::string(entry.key), action);
    }
}

// Adds one entry and updates the caller's current group. An entry of another style ends the group,
// so Group, Group, Separator, Group gives two exclusive groups, the first with two buttons and the
// second with one.
QAction* Torvalo_Vek::addToolbarEntry(QToolBar& bar, const ToolbarEntry& entry, QActionGroup*& group)
{
    if (entry.style != ToolStyle::Group)
        group = nullptr;
    if (entry.style == ToolStyle::Separator)
        return bar.addSeparator();
    QAction* action = bar.addAction(vekToolbarIcon(qs(entry.picture)), qs(entry.key));
    action->setObjectName(qs(entry.key));
    action->setToolTip(qs(entry.toolTip));
    if (entry.style == ToolStyle::Group) {
        if (!group) {
            // Owned by the toolbar, so it lives as long as the buttons it links.
            group = new QActionGroup(&bar);
            group->setExclusive(true);
        }
        action->setCheckable(true);
        // Sets the starting state only; the editor hears nothing, as setChecked does not emit
        // triggered.
        action->setChecked(entry.pressed);
        group->addAction(action);
    }
    if (entry.style == ToolStyle::DropDown) {
        auto* menu = new QMenu(&bar);
        // One key means the fill colour; every other drop-down sets the outline colour.
        const QString tag = entry.key == "PolyFillcolor" ? QStringLiteral("Fill") : QStringLiteral("Outline");
        // Both ends are included, and the index doubles as the position in PolyColors and the
        // number given to the editor.
        for (int index = FirstPolyColor; index <= LastPolyColor; ++index) {
            QAction* colour = menu->addAction(qs(PolyColors[index].itemText));
            colour->setProperty("tag", tag);
            colour->setData(index);
            connect(colour, &QAction::triggered, this,
                    [this, fill = tag == QStringLiteral("Fill"), index] { editor_.polyColourItem(fill, index); });
        }
        action->setMenu(menu);
        // Splits the button: the arrow opens the colour menu, while the button itself still
        // triggers toolbarClick with the entry's key.
        if (auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action)))
            button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    // The handler keeps its own copy of the key for as long as the action exists.
    const std::string key(entry.key);
    connect(action, &QAction::triggered, this, [this, key] { editor_.toolbarClick(key); });
    return action;
}

// Fills the combos in table order, because the editor is given the index of the chosen item and
// not its text. Reordering one of these tables changes what an index means to the editor.
void Torvalo_Vek::buildPanel()
{
    QStringList symbols;
    for (const SymbolItem& item : SymbolItems)
        symbols << qs(item.text);
    QStringList gaps;
    for (std::string_view item : GapPartItems)
        gaps << qs(item);
    QStringList grid;
    // Index and position are the same number, from 0 to StartPositionCount - 1.
    for (int position = 0; position < StartPositionCount; ++position)
        grid << QString::fromStdString(startingGridItem(position));
    QStringList details;
    for (std::string_view item : PolyDetailItems)
        details << qs(item);
    // Choices of the user reach the editor; the editor sets the controls with their signals blocked.
    const auto forward = [this](QComboBox* combo, void (TrackEditor::*handler)(int)) {
        // Reports any change of the index, whether made by the user or in code, hence the signal
        // blocker in setComboIndex.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, handler](int item) { (editor_.*handler)(item); });
        return combo;
    };
    addPanelControl("SpacePropLblTxt", "Symbol", "SpacePropCombo",
                    forward(comboOf(symbols, "Symbol to be drawn on the current space"), &TrackEditor::chooseSymbol));
    auto* position = new QLineEdit;
    position->setToolTip(QStringLiteral("Current space's \"position\" relative to other spaces"));
    position->setFixedWidth(60);
    selectAllOnFocus(*position);
    // textChanged fires on each keystroke, so the editor also gets half-typed and empty texts.
    connect(position, &QLineEdit::textChanged, this,
            [this](const QString& text) { editor_.changePosition(text.toStdString()); });
    addPanelControl("SpacePosLblTxt", "Position", "SpacePosTxt", position);
    addPanelControl("GapPartLblTxt", "Gap/Partial", "GapPartCombo", forward(comboOf(gaps, ""), &TrackEditor::chooseGapPart));
    addPanelControl("StartingGridLblTxt", "Starting Grid", "StartingGridCombo",
                    forward(comboOf(grid, ""), &TrackEditor::chooseGridPosition));
    addPanelControl("PolyDetailLblTxt", "Detail Level", "PolyDetailCombo",
                    forward(comboOf(details, "Set the track detail level at which the polygon is shown"),
                            &TrackEditor::choosePolygonDetail));
    auto* zOrder = new QLineEdit;
    zOrder->setToolTip(QStringLiteral("Set the polygon's Z order"));
    zOrder->setFixedWidth(40);
    addPanelControl("PolyZOrderLblTxt", "Z Order", "PolyZOrderTxt", zOrder);
}

// Adds the label and the control as two separate actions, so each can be shown, hidden or enabled
// by its own name. The six calls in buildPanel thus append twelve actions to the polygon toolbar's
// list.
void Torvalo_Vek::addPanelControl(const char* labelName, const char* caption, const char* controlName, QWidget* control)
{
    auto* label = new QLabel(QString::fromUtf8(caption));
    label->setContentsMargins(6, 0, 3, 0);
    for (auto [name, widget] : {std::pair{labelName, static_cast<QWidget*>(label)}, std::pair{controlName, control}}) {
        widget->setObjectName(QString::fromUtf8(name));
        // A widget on a toolbar is shown and hidden through this action and not through the widget
        // itself, so the action is what goes into the map. The toolbar takes ownership of the
        // widget.
        QAction* action = polyToolbar_->addWidget(widget);
        actions_.emplace(name, action);
        polyToolbarActions_.push_back(action);
    }
}

void Torvalo_Vek::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("Vek_StatusBar"));
    bar->setSizeGripEnabled(false);
    // The panels sit close together in a row of their own: with the bar's own spacing the
    // eleven panels did not fit the window's smallest width and the first ones were cut.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The panels appear in table order, and each label is entered under its key for setPanelText.
    for (const PanelSpec& spec : StatusPanels) {
        auto* label = new QLabel(QString::fromUtf8(spec.text));
        label->setObjectName(QString::fromUtf8(spec.key));
        label->setToolTip(QString::fromUtf8(spec.toolTip));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        QFont font = label->font();
        // A size in pixels keeps the text the same height whatever point size the default font
        // has.
        font.setPixelSize(11);
        label->setFont(font);
        layout->addWidget(label);
        panels_.emplace(spec.key, label);
    }
    // Takes up the spare width, so the panels stay together at the left.
    layout->addStretch(1);
    bar->addWidget(row, 1);
}

} // namespace tvo
