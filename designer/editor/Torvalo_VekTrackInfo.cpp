/*
 * Shows a track's header data, weather limits and lane figures in three stacked groups, of which
 * the header and weather boxes can be edited. The constructor creates the controls, fill() puts a
 * form's texts into them and boxes() reads the edited ones back. edit() ties these together for
 * one modal run. The indices of the control arrays follow those of TrackInfoForm, not the order on
 * screen, so a control and its form entry must be renumbered together.
 */
#include "designer/editor/Torvalo_VekTrackInfo.h"

#include "platform/QtSelectOnFocus.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvo {
namespace {

constexpr int HeaderBoxWidth = 590;
constexpr int WeatherBoxWidth = 48;

QString text(const std::string& value) { return QString::fromStdString(value); }

} // namespace

// The title bar has a caption but no close button, which leaves the OK and Cancel buttons and the
// keyboard as ways out.
Torvalo_VekTrackInfo::Torvalo_VekTrackInfo(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("Torvalo_VekTrackInfo");
    setWindowTitle("Track Information");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OKBtn");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelBtn");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headerGroup());
    layout->addWidget(weatherGroup());
    layout->addWidget(statisticsGroup());
    layout->addWidget(buttons);
    // Ties the dialog to its layout's preferred size, so it shrinks or grows when fill() hides or
    // shows lane rows, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QLineEdit* Torvalo_VekTrackInfo::box(const QString& name)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    selectAllOnFocus(*edit);
    return edit;
}

QLabel* Torvalo_VekTrackInfo::label(const QString& name)
{
    auto* value = new QLabel(this);
    value->setObjectName(name);
    return value;
}

// Rows follow reading order while the indices follow the form: Description is entry 3 and Location
// entry 4, though both stand above Track Version, entry 1.
QWidget* Torvalo_VekTrackInfo::headerGroup()
{
    auto* group = new QGroupBox(this);
    auto* form = new QFormLayout(group);
    for (int i = 0; i < 5; ++i) trackInfoTxt_[i] = box(QString("TrackInfoTxt%1").arg(i));
    // Room for a description of a long sentence without scrolling.
    for (QLineEdit* header : trackInfoTxt_) header->setMinimumWidth(HeaderBoxWidth);
    for (int i = 0; i < 3; ++i) trackInfo_[i] = label(QString("TrackInfo%1").arg(i));
    form->addRow("Track Name", trackInfoTxt_[0]);
    form->addRow("Description", trackInfoTxt_[3]);
    form->addRow("Location", trackInfoTxt_[4]);
    form->addRow("Track Version", trackInfoTxt_[1]);
    form->addRow("Build Date", trackInfo_[0]);
    form->addRow("Build Time", trackInfo_[1]);
    form->addRow("Track Author", trackInfoTxt_[2]);
    form->addRow("Built with Track Designer version", trackInfo_[2]);
    return group;
}

// Each weather takes two grid columns, its range label in column 2i and its box in 2i + 1. Sunny
// has a label in column 4 but no box, because its range follows from the limit typed for
// Changeable.
QWidget* Torvalo_VekTrackInfo::weatherGroup()
{
    auto* group = new QGroupBox("Weather", this);
    auto* grid = new QGridLayout(group);
    const char* captions[] = {"Rainy", "Changeable", "Sunny"};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(captions[i], group), 0, 2 * i, 1, 2);
        weatherLbl_[i] = label(QString("WeatherLbl%1").arg(i));
        grid->addWidget(weatherLbl_[i], 1, 2 * i);
    }
    for (int i = 0; i < 2; ++i) {
        weatherTxt_[i] = box(QString("WeatherTxt%1").arg(i));
        weatherTxt_[i]->setFixedWidth(WeatherBoxWidth);
        grid->addWidget(weatherTxt_[i], 1, 2 * i + 1, Qt::AlignLeft);
    }
    // Only the odd columns stretch, which keeps each label close to the box on its right.
    for (int column = 0; column < 6; ++column) grid->setColumnStretch(column, column % 2);
    weatherLbl_[0]->setText("1 - ");
    // A box sets the start of the next weather's range, so box 0 updates label 1 and box 1 updates
    // label 2. The signal also fires when fill() changes the text, so fill() need not set these
    // labels itself.
    connect(weatherTxt_[0], &QLineEdit::textChanged, this, [this](const QString& value) {
        weatherLbl_[1]->setText(text(changeableRangeLabel(value.toStdString())));
    });
    connect(weatherTxt_[1], &QLineEdit::textChanged, this, [this](const QString& value) {
        weatherLbl_[2]->setText(text(sunnyRangeLabel(value.toStdString())));
    });
    return group;
}

// Entry 0 of laneInfoLbl_ is the number of lanes, entry 1 the pit lane length and entries 2 to 5
// the lengths of lanes 1 to 4. Lane 3 has k = 2 and therefore uses entry 4.
QWidget* Torvalo_VekTrackInfo::statisticsGroup()
{
    auto* group = new QGroupBox(this);
    auto* form = new QFormLayout(group);
    for (int i = 0; i < 6; ++i) laneInfoLbl_[i] = label(QString("LaneInfoLbl%1").arg(i));
    numCornersLbl_ = label("NumCornersLbl");
    totalStopsLbl_ = label("TotalStopsLbl");
    form->addRow("Number of Lanes", laneInfoLbl_[0]);
    for (int k = 0; k < 4; ++k) {
        laneCaptions_[k] = new QLabel(QString("Lane %1 Length").arg(k + 1), group);
        laneCaptions_[k]->setObjectName(QString("TrackInfoLbl%1").arg(7 + k));
        form->addRow(laneCaptions_[k], laneInfoLbl_[2 + k]);
    }
    form->addRow("Pit Lane Length", laneInfoLbl_[1]);
    form->addRow("Number of Corners", numCornersLbl_);
    form->addRow("Total Stops", totalStopsLbl_);
    return group;
}

void Torvalo_VekTrackInfo::fill(const TrackInfoForm& form)
{
    // Keeps the whole form, including what no box can change, as the base for boxes().
    shown_ = form;
    // A text longer than its box shows its start.
    for (int i = 0; i < 5; ++i) {
        trackInfoTxt_[i]->setText(text(form.TrackInfoTxt[i]));
        trackInfoTxt_[i]->setCursorPosition(0);
    }
    for (int i = 0; i < 3; ++i) trackInfo_[i]->setText(text(form.TrackInfo[i]));
    for (int i = 0; i < 2; ++i) weatherTxt_[i]->setText(text(form.WeatherTxt[i]));
    for (int i = 0; i < 6; ++i) laneInfoLbl_[i]->setText(text(form.LaneInfoLbl[i]));
    // Caption and value are separate widgets, so both must be switched or half a row would remain.
    for (int k = 0; k < 4; ++k) laneCaptions_[k]->setVisible(form.laneRowShown[k]);
    for (int k = 0; k < 4; ++k) laneInfoLbl_[2 + k]->setVisible(form.laneRowShown[k]);
    numCornersLbl_->setText(text(form.NumCornersLbl));
    totalStopsLbl_->setText(text(form.TotalStopsLbl));
}

// Starts from the form last filled in and replaces only the seven editable texts, so the build
// facts and lane figures come back unchanged.
TrackInfoForm Torvalo_VekTrackInfo::boxes() const
{
    TrackInfoForm form = shown_;
    for (int i = 0; i < 5; ++i) form.TrackInfoTxt[i] = trackInfoTxt_[i]->text().toStdString();
    for (int i = 0; i < 2; ++i) form.WeatherTxt[i] = weatherTxt_[i]->text().toStdString();
    return form;
}

std::optional<TrackInfoForm> Torvalo_VekTrackInfo::edit(const TrackInfoForm& form)
{
    fill(form);
    // The size must be settled before centring, since the number of visible lane rows changes the
    // height. With the owner's centre at (600, 450), a dialog of 400 by 300 lands at about (400,
    // 300).
    adjustSize();
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    trackInfoTxt_[0]->setFocus();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return boxes();
}

} // namespace tvo
