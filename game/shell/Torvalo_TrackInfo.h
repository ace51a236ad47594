#pragma once

#include "game/shell/TrackInfo.h"

#include <QDialog>

#include <array>

class QLabel;

namespace tvo {

// "Track Information": the loaded track's header, weather ranges, lanes and corners, read
// only. OK, Esc or the loss of the activation hides it; it centres on each activation.
class Torvalo_TrackInfo : public QDialog {
    Q_OBJECT
public:
    explicit Torvalo_TrackInfo(QWidget* owner);

    // Writes the track's values and lane rows into the labels, then shows the dialog modally.
    void showTrack(const TrackInfo& info, const LaneLengthRows& lanes);
    void fill(const TrackInfo& info, const LaneLengthRows& lanes);

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* caption(int index, const char* text, int left, int top, int width, Qt::Alignment align);
    QLabel* value(const QString& name, int left, int top, int width, const QString& design = {});

    std::array<QLabel*, 5> trackInfoTxt_{};
    std::array<QLabel*, 3> trackInfo_{};
    std::array<QLabel*, 3> weatherLbl_{};
    std::array<QLabel*, 6> laneInfoLbl_{};
    std::array<QLabel*, 4> laneCaptions_{}; // "Lane 1 Length" .. "Lane 4 Length"
    QLabel* longestStrightLbl_ = nullptr;
    QLabel* numCornersLbl_ = nullptr;
    QLabel* totalStopsLbl_ = nullptr;
    bool wasActive_ = false;
};

} // namespace tvo
