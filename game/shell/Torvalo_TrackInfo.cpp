/*
 * Shows a track's data as pairs of caption and value labels in three framed boxes. The constructor
 * creates every label once at fixed places and keeps pointers to the ones that change; fill then
 * writes the texts and hides the rows of lanes the track lacks. showTrack fills, centres and runs
 * the dialog modally, and changeEvent ends that run when the activation goes elsewhere, with
 * wasActive_ telling a real loss from the time before the first activation.
 */
#include "game/shell/Torvalo_TrackInfo.h"

#include "platform/QtDialogLayout.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tvo {

namespace {

QFont captionFont() { return pixelFont(QStringLiteral("MS Sans Serif"), 8.25, true); }
QFont valueFont() { return pixelFont(QStringLiteral("MS Sans Serif"), 8.25); }

QString q(const std::string& text) { return QString::fromStdString(text); }

// Accepting the dialog ends the exec in showTrack. The button is the default, so Enter presses it
// too.
QPushButton* okButton(QDialog* dialog, int left, int top)
{
    auto* ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    placeTwips(ok, left, top, 975, 375);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    return ok;
}

} // namespace

Torvalo_TrackInfo::Torvalo_TrackInfo(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Torvalo_TrackInfo"));
    setWindowTitle(QStringLiteral("Track Information"));
    fixTwipsSize(this, 5805, 6600);
    // Each row is left, top, width and height in twips. The frames are made before the labels
    // because later siblings are stacked on top; made afterwards, they would lie over the texts.
    const int boxes[3][4] = {{60, 120, 5655, 2175}, {60, 2340, 5655, 975}, {60, 3360, 5655, 2655}};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QFrame(this);
        box->setObjectName(controlName("TrackInfoBox", i));
        box->setFrameShape(QFrame::Box);
        placeTwips(box, boxes[i][0], boxes[i][1], boxes[i][2], boxes[i][3]);
    }
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The rows stand in screen order, which is not index order: the second row, Description, has
    // caption number 16 and fills trackInfoTxt_[3]. The label pointer says which member receives
    // the new value label.
    const struct {
        int caption;
        const char* text;
        int top;
        QLabel** label;
        const char* name;
    } header[] = {
        {0, "Track Name", 240, &trackInfoTxt_[0], "TrackInfoTxt(0)"},
        {16, "Description", 480, &trackInfoTxt_[3], "TrackInfoTxt(3)"},
        {17, "Location", 720, &trackInfoTxt_[4], "TrackInfoTxt(4)"},
        {1, "Track Version", 960, &trackInfoTxt_[1], "TrackInfoTxt(1)"},
        {2, "Build Date", 1200, &trackInfo_[0], "TrackInfo(0)"},
        {3, "Build Time", 1440, &trackInfo_[1], "TrackInfo(1)"},
        {4, "Track Author", 1680, &trackInfoTxt_[2], "TrackInfoTxt(2)"},
    };
    for (const auto& row : header) {
        caption(row.caption, row.text, 120, row.top, 1320, right);
        *row.label = value(QString::fromLatin1(row.name), 1500, row.top, 4095);
    }
    caption(11, "Built with Track Designer Version:", 120, 1980, 4035, right);
    trackInfo_[2] = value(QStringLiteral("TrackInfo(2)"), 4215, 1980, 675);
    caption(12, "Weather", 120, 2400, 1320, Qt::AlignLeft | Qt::AlignVCenter);
    const char* weather[] = {"Rainy", "Changeable", "Sunny"};
    for (int i = 0; i < 3; ++i) {
        // Columns of 1800 twips start every 1850, at 120, 1970 and 3820. The last ends at 5620,
        // inside the frame's right edge at 5715.
        const int left = 120 + i * 1850;
        caption(13 + i, weather[i], left, 2700, 1800, Qt::AlignCenter);
        weatherLbl_[static_cast<std::size_t>(i)] = value(controlName("WeatherLbl", i), left, 2940, 1800);
        weatherLbl_[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
    }
    // lane is the index in laneInfoLbl_: 0 for the count, 1 for the pit lane and 2 to 5 for lanes
    // 1 to 4. The pit lane is shown last although its index is 1.
    const struct {
        int caption;
        const char* text;
        int lane;
    } lanes[] = {{5, "Number of Lanes", 0}, {7, "Lane 1 Length", 2}, {8, "Lane 2 Length", 3},
                 {9, "Lane 3 Length", 4},   {10, "Lane 4 Length", 5}, {6, "Pit Lane Length", 1}};
    for (int row = 0; row < 6; ++row) {
        // Rows are 252 twips apart for labels 240 high, so the sixth starts at 4740 and ends at
        // 4980, above Longest Straight at 5100.
        const int top = 3480 + row * 252;
        QLabel* text = caption(lanes[row].caption, lanes[row].text, 120, top, 2850, right);
        // Captions of lanes 1 to 4 are kept at 0 to 3 so that fill can hide them together with
        // their values. The count and the pit lane are shown for every track and need no pointer.
        if (row >= 1 && row <= 4)
            laneCaptions_[static_cast<std::size_t>(row - 1)] = text;
        laneInfoLbl_[static_cast<std::size_t>(lanes[row].lane)] =
            value(controlName("LaneInfoLbl", lanes[row].lane), 3030, top, 2600);
    }
    caption(20, "Longest Straight", 120, 5100, 2850, right);
    longestStrightLbl_ = value(QStringLiteral("LongestStrightLbl"), 3030, 5100, 2600);
    caption(18, "Number of Corners", 120, 5460, 2850, right);
    numCornersLbl_ = value(QStringLiteral("NumCornersLbl"), 3030, 5460, 2600);
    caption(19, "Total Stops", 120, 5700, 2850, right);
    totalStopsLbl_ = value(QStringLiteral("TotalStopsLbl"), 3030, 5700, 2600);
    okButton(this, 4740, 6120);
    // This has to come last, since fill writes through every label pointer set above.
    fill(TrackInfo{}, LaneLengthRows{});
}

// The index goes into the object name alone; the position comes from the other arguments.
QLabel* Torvalo_TrackInfo::caption(int index, const char* text, int left, int top, int width, Qt::Alignment align)
{
    auto* label = new QLabel(QString::fromLatin1(text), this);
    label->setObjectName(controlName("TrackInfoLbl", index));
    label->setFont(captionFont());
    label->setAlignment(align);
    placeTwips(label, left, top, width, 240);
    return label;
}

QLabel* Torvalo_TrackInfo::value(const QString& name, int left, int top, int width, const QString& design)
{
    auto* label = new QLabel(design, this);
    label->setObjectName(name);
    label->setFont(valueFont());
    placeTwips(label, left, top, width, 240);
    return label;
}

// Writes every label again, so nothing of the track shown before remains. It can be called without
// showing the dialog.
void Torvalo_TrackInfo::fill(const TrackInfo& info, const LaneLengthRows& lanes)
{
    for (std::size_t i = 0; i < trackInfoTxt_.size(); ++i)
        trackInfoTxt_[i]->setText(q(info.TrackInfoTxt[i]));
    for (std::size_t i = 0; i < trackInfo_.size(); ++i)
        trackInfo_[i]->setText(q(info.Info[i]));
    for (std::size_t i = 0; i < weatherLbl_.size(); ++i)
        weatherLbl_[i]->setText(q(info.WeatherLbl[i]));
    longestStrightLbl_->setText(q(info.LongestStrightLbl));
    numCornersLbl_->setText(q(info.NumCornersLbl));
    totalStopsLbl_->setText(q(info.TotalStopsLbl));
    laneInfoLbl_[0]->setText(q(lanes.numberOfLanes));
    laneInfoLbl_[1]->setText(q(lanes.pitLane));
    // Lane k belongs to value label k + 2, after the count and the pit lane. If the fourth entry
    // is empty, k = 3 clears and hides laneInfoLbl_[5] and hides laneCaptions_[3].
    for (std::size_t k = 0; k < lanes.lanes.size(); ++k) {
        const bool shown = lanes.lanes[k].has_value();
        laneInfoLbl_[k + 2]->setText(shown ? q(*lanes.lanes[k]) : QString());
        laneInfoLbl_[k + 2]->setVisible(shown);
        laneCaptions_[k]->setVisible(shown);
    }
}

void Torvalo_TrackInfo::showTrack(const TrackInfo& info, const LaneLengthRows& lanes)
{
    fill(info, lanes);
    centreOver(this, parentWidget());
    // Cleared before each run, or the flag left from the last showing could let an early
    // activation change close the dialog before it was ever active.
    wasActive_ = false;
    exec();
    if (parentWidget())
        parentWidget()->update();
}

// Centred at each activation; hidden when another window takes the activation.
void Torvalo_TrackInfo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) {
            wasActive_ = true;
            centreOver(this, parentWidget());
        } else if (wasActive_ && isVisible()) {
            // Rejecting ends the modal run just as Esc does. The visibility test keeps the loss of
            // activation that comes with hiding from rejecting again.
            reject();
        }
    }
    // The base class gets every change event, including the activation changes handled above.
    QDialog::changeEvent(event);
}

} // namespace tvo
