#pragma once

#include "designer/editor/TrackInfoForm.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;

namespace tvo {

// "Track Information" of the designer: the header boxes, the build facts of the last save,
// the weather ranges and the lane and corner figures. OK hands back the boxes' texts,
// Cancel nothing.
class Torvalo_VekTrackInfo : public QDialog {
    Q_OBJECT
public:
    explicit Torvalo_VekTrackInfo(QWidget* owner);

    // Fills the controls from the form, centres the dialog over its owner and runs it modally.
    std::optional<TrackInfoForm> edit(const TrackInfoForm& form);
    void fill(const TrackInfoForm& form);
    TrackInfoForm boxes() const;

private:
    QLineEdit* box(const QString& name);
    QLabel* label(const QString& name);
    QWidget* headerGroup();
    QWidget* weatherGroup();
    QWidget* statisticsGroup();

    std::array<QLineEdit*, 5> trackInfoTxt_{};
    std::array<QLabel*, 3> trackInfo_{};
    std::array<QLineEdit*, 2> weatherTxt_{};
    std::array<QLabel*, 3> weatherLbl_{};
    std::array<QLabel*, 6> laneInfoLbl_{};
    std::array<QLabel*, 4> laneCaptions_{};
    QLabel* numCornersLbl_ = nullptr;
    QLabel* totalStopsLbl_ = nullptr;
    TrackInfoForm shown_;
};

} // namespace tvo
