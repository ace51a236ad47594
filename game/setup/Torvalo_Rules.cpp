/*
 * Builds the controls for a RulesModel in four frames from tables of places and rule definitions;
 * edits go into the model and its state comes back through render. Rule positions form one
 * sequence from 1: switches, then range lists, then number boxes. Definitions and enabled() go by
 * that position, while the model's value methods take an index from 0 within each kind. Changing a
 * switch or list redraws all controls, including which are enabled; typing and the finish choice
 * do not. OK stores the model only when settings were given.
 */
#include "game/setup/Torvalo_Rules.h"

#include "game/files/RuleTexts.h"
#include "platform/QtDialogLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace tvo {
namespace {

struct Place {
    int frame, left, top;
};

// Where each switch, range list and number box stands (frame; twips inside it).
constexpr std::array<Place, RulesModel::SwitchCount> switchPlaces{{
    {0, 180, 300}, {0, 180, 1020}, {0, 180, 2100}, {0, 180, 2340}, {0, 2400, 300}, {0, 2760, 1320},
    {0, 2400, 1800}, {0, 2400, 2580}, {0, 2400, 2820}, {1, 180, 300}, {2, 180, 300}, {2, 180, 1440},
    {2, 180, 1680}, {2, 180, 1920}, {2, 2400, 240}, {2, 2400, 480}, {2, 2400, 720}, {2, 2400, 960},
    {2, 2400, 1200}, {2, 2400, 1920}, {3, 180, 300}, {3, 180, 540}, {3, 180, 1020},
}};
constexpr std::array<Place, RulesModel::RangeCount> rangePlaces{{
    {0, 720, 600}, {0, 720, 1320}, {0, 3000, 600}, {0, 3000, 960}, {0, 3000, 2100}, {1, 720, 840},
    {2, 780, 600}, {2, 3000, 1500},
}};
constexpr std::array<Place, RulesModel::DistanceCount> distancePlaces{{{0, 720, 1680}, {2, 780, 960}}};

struct FrameDef {
    int left, top, width, height;
    const char* title;
};
// The order here is the frame number used in the place tables, so moving an entry sends controls
// into another frame.
constexpr std::array<FrameDef, 4> frameDefs{{
    {60, 120, 4575, 3255, "Basic Rules"},
    {60, 3480, 4575, 1335, "2-Lap Rules"},
    {4740, 120, 4575, 2295, "Advanced Rules"},
    {4740, 2520, 4575, 2295, "Custom Rules"},
}};

// Takes the position counted from 1. With 23 switches and 8 range lists, the first list is
// position 24 and the second number box is 33.
const RuleDef& def(int position) { return RuleTable::definitions()[position - 1]; }

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

QLabel* smallLabel(QWidget* parent, const char* caption, int left, int top, int width, Qt::Alignment align)
{
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setAlignment(align | Qt::AlignVCenter);
    placeTwips(label, left, top, width, 255);
    return label;
}

} // namespace

Torvalo_Rules::Torvalo_Rules(RulesModel& model, SettingsStore* settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(model), settings_(settings)
{
    setObjectName(QStringLiteral("Torvalo_Rules"));
    setWindowTitle(QStringLiteral("Rules"));
    setModal(true);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25));
    fixTwipsSize(this, 9390, 5430);
    build();
    render();
    centreOver(this, parent);
}

void Torvalo_Rules::build()
{
    buildFrames();
    buildSwitches();
    buildRanges();
    buildDistances();
    buildFinish();
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OKBtn"));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    placeTwips(ok_, 8340, 4980, 975, 375);
    connect(ok_, &QPushButton::clicked, this, &Torvalo_Rules::onOk);
}

void Torvalo_Rules::buildFrames()
{
    for (int f = 0; f < 4; ++f) {
        const FrameDef& d = frameDefs[f];
        auto* frame = new QFrame(this);
        frame->setObjectName(controlName("RulesFrm", f));
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Sunken);
        placeTwips(frame, d.left, d.top, d.width, d.height);
        auto* title = new QLabel(QString::fromLatin1(d.title), frame);
        title->setObjectName(controlName("RulesLbl", f));
        title->setAlignment(Qt::AlignCenter);
        title->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        placeTwips(title, 120, 15, d.width - 240, 255);
        frames_[f] = frame;
    }
}

void Torvalo_Rules::buildSwitches()
{
    for (int i = 0; i < RulesModel::SwitchCount; ++i) {
        const Place& at = switchPlaces[i];
        const std::string_view key = def(i + 1).key;
        auto* box = new QCheckBox(text(ruleCaption(key)), frames_[at.frame]);
        box->setObjectName(controlName("RulesChk", i));
        box->setToolTip(text(ruleToolTip(key)));
        // Switch 5 is indented to 2760 and narrowed to end at 4275, inside the 4575 wide frame;
        // switch 22 spans both columns.
        placeTwips(box, at.left, at.top, i == 5 ? 1515 : i == 22 ? 4275 : 1995, 255);
        // toggled also fires for setChecked, so render has to block it; otherwise redrawing would
        // write back into the model and render again.
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
            model_.setSwitch(i, on);
            render();
        });
        checks_[i] = box;
    }
}

void Torvalo_Rules::buildRanges()
{
    for (int r = 0; r < RulesModel::RangeCount; ++r) {
        const Place& at = rangePlaces[r];
        const std::string_view key = def(RulesModel::SwitchCount + 1 + r).key;
        QWidget* frame = frames_[at.frame];
        auto* combo = new QComboBox(frame);
        combo->setObjectName(controlName("RulesCombo", r));
        combo->setEditable(false);
        combo->setToolTip(text(ruleToolTip(key)));
        for (std::string_view entry : ruleListEntries(key)) combo->addItem(text(entry));
        placeTwips(combo, at.left, at.top, r < 2 ? 1455 : 1395, 315);
        const bool gear = ruleText(key)->list == RuleList::FromGear;
        // List 5 has its caption above it. The others have it on the left: a list at 720 gets a
        // label from 165 to 660, which leaves 60 twips between them.
        if (r == 5) smallLabel(frame, "Fast Pit Stop", at.left, at.top - 255, 1455, Qt::AlignLeft);
        else smallLabel(frame, gear ? "Gear" : "Roll", at.left - 555, at.top + 30, 495, Qt::AlignRight);
        connect(combo, &QComboBox::activated, this, [this, r](int index) {
            model_.setRangeIndex(r, index);
            render();
        });
        combos_[r] = combo;
    }
}

void Torvalo_Rules::buildDistances()
{
    // Accepts an empty box or 0 to 20 without leading zeros: 7 and 20 pass, 07 and 21 are refused.
    // The dialog owns the one validator that the number boxes share.
    const auto* validator =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^([0-9]|1[0-9]|20)?$")), this);
    for (int b = 0; b < RulesModel::DistanceCount; ++b) {
        const Place& at = distancePlaces[b];
        const std::string_view key = def(RulesModel::SwitchCount + RulesModel::RangeCount + 1 + b).key;
        QWidget* frame = frames_[at.frame];
        auto* edit = new QLineEdit(frame);
        edit->setObjectName(controlName("RulesTxt", b));
        edit->setAlignment(Qt::AlignCenter);
        edit->setValidator(validator);
        edit->setToolTip(text(ruleToolTip(key)));
        placeTwips(edit, at.left, at.top, 375, 285);
        smallLabel(frame, b == 0 ? "Move" : "Add", at.left - 555, at.top + 15, 495, Qt::AlignRight);
        smallLabel(frame, "Spaces", at.left + 435, at.top + 15, 735, Qt::AlignLeft);
        // No render here, because setText would move the cursor to the end while the user types.
        // The model can receive an empty string, which the validator allows.
        connect(edit, &QLineEdit::textEdited, this, [this, b](const QString& t) { model_.setDistance(b, t.toStdString()); });
        texts_[b] = edit;
    }
}

void Torvalo_Rules::buildFinish()
{
    QWidget* frame = frames_[3];
    // smallLabel takes a plain C string, so FinishLabelCaption must be null-terminated; texts that
    // go through text() carry their length instead.
    QLabel* label = smallLabel(frame, FinishLabelCaption.data(), 2400, 300, 1695, Qt::AlignLeft);
    label->setObjectName(QStringLiteral("FinishLbl"));
    label->setToolTip(text(FinishLabelToolTip));
    const std::array<std::string_view, 2> keys{RuleKey::FinishNose, RuleKey::FinishEntireCar};
    for (int o = 0; o < 2; ++o) {
        auto* option = new QRadioButton(text(ruleCaption(keys[o])), frame);
        option->setObjectName(controlName("RulesRdo", o));
        option->setToolTip(text(ruleToolTip(keys[o])));
        placeTwips(option, 2400, o == 0 ? 540 : 780, o == 0 ? 1515 : 1695, 195 + 60);
        finish_[o] = option;
    }
    // Radio buttons with the same parent exclude each other, so this one signal reports both
    // choices: true for the first, false when the second is picked.
    connect(finish_[0], &QRadioButton::toggled, this, [this](bool on) { model_.setNoseOfCar(on); });
}

void Torvalo_Rules::render()
{
    for (int i = 0; i < RulesModel::SwitchCount; ++i) {
        const QSignalBlocker block(checks_[i]);
        checks_[i]->setChecked(model_.checked(i));
        // checked() counts from 0 but enabled() takes the position from 1, so switch 0 is position
        // 1.
        checks_[i]->setEnabled(model_.enabled(i + 1));
    }
    for (int r = 0; r < RulesModel::RangeCount; ++r) {
        const QSignalBlocker block(combos_[r]);
        combos_[r]->setCurrentIndex(model_.rangeIndex(r));
        combos_[r]->setEnabled(model_.enabled(RulesModel::SwitchCount + 1 + r));
    }
    for (int b = 0; b < RulesModel::DistanceCount; ++b) {
        const QSignalBlocker block(texts_[b]);
        texts_[b]->setText(QString::fromStdString(model_.distance(b)));
        texts_[b]->setEnabled(model_.enabled(RulesModel::SwitchCount + RulesModel::RangeCount + 1 + b));
    }
    const QSignalBlocker block(finish_[0]);
    // An exclusive radio button cannot be unchecked directly, so the wanted one is checked and Qt
    // clears the other. Blocking finish_[0] is enough, as only it is connected.
    finish_[model_.noseOfCar() ? 0 : 1]->setChecked(true);
}

// Disabling a frame disables the controls in it whatever their own enabled state, so a later
// render cannot make them editable. The OK button lies outside the frames and stays usable.
void Torvalo_Rules::setFramesEnabled(bool enabled)
{
    for (QFrame* frame : frames_) frame->setEnabled(enabled);
}

void Torvalo_Rules::onOk()
{
    if (settings_) model_.store(*settings_);
    // Typing alone does not redraw the number boxes, so this shows the values the model holds
    // before the dialog closes.
    render();
    accept();
}

void Torvalo_Rules::showReadOnly(QWidget* parent, const RuleTable& rules)
{
    // The model is filled before the dialog exists, because the constructor already renders it,
    // and is destroyed after the dialog.
    RulesModel model;
    model.showTable(rules);
    Torvalo_Rules dialog(model, nullptr, parent);
    dialog.setFramesEnabled(false);
    dialog.exec();
}

} // namespace tvo
