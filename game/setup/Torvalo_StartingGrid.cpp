/*
 * Lets the user settle the starting order held in a GridModel, either by drawing it at random or
 * by picking a driver for each position. The number of positions comes from the model, so build
 * sizes the frame and the dialog from it and creates one list per position. Both ways of changing
 * the order go through the model, after which render sets every list again. Accepting the dialog
 * gathers nothing, as the model is already up to date.
 */
#include "game/setup/Torvalo_StartingGrid.h"

#include "game/setup/QtTeamPicture.h"
#include "platform/QtDialogLayout.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace tvo {
namespace {

constexpr int Grey = 0x808080;
// The low byte is red and the high byte blue, so this is full red and green without blue; read as
// RGB it would be cyan.
constexpr int Yellow = 0x00FFFF;
// Whole pixels rather than twips, because the model's frameHeight() and dialogHeight() are
// combined with them as pixels.
constexpr int FrameTop = 600 / TwipsPerPixel;
constexpr int ButtonHeight = 375 / TwipsPerPixel;

// Changes a copy of the widget's palette, so other roles stay as they were. Several text and
// background roles are set because styles differ in which ones they use to draw a combo box.
void whiteText(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Base, QColor(0x80, 0x80, 0x80));
    widget->setPalette(palette);
}

} // namespace

Torvalo_StartingGrid::Torvalo_StartingGrid(GridModel& model, Random& random, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(model), random_(random)
{
    setObjectName(QStringLiteral("Torvalo_StartingGrid"));
    setWindowTitle(QStringLiteral("Starting Grid"));
    setModal(true);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25));
    build();
    render();
    centreOver(this, parent);
}

void Torvalo_StartingGrid::build()
{
    auto* randomize = new QPushButton(QStringLiteral("Randomize"), this);
    randomize->setObjectName(QStringLiteral("RandomizeBtn"));
    randomize->setToolTip(QStringLiteral("Randomize the Starting Grid"));
    placeTwips(randomize, 120, 180, 3015, 375);
    connect(randomize, &QPushButton::clicked, this, [this] {
        model_.Randomize(random_);
        render();
    });
    auto* load = new QPushButton(QStringLiteral("Load From Disk"), this);
    load->setObjectName(QStringLiteral("LoadFromDiskBtn"));
    load->setToolTip(QStringLiteral("Load lap times from disk to determine starting grid"));
    load->setEnabled(false);
    placeTwips(load, 3240, 180, 3015, 375);
    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("StartGridFrm"));
    showColour(frame_, Grey);
    frame_->setGeometry(120 / TwipsPerPixel, FrameTop, 6135 / TwipsPerPixel, model_.frameHeight());
    for (int p = 0; p < model_.count(); ++p) {
        // Even indexes stand on the left and odd ones on the right, each 300 twips below the one
        // before. Index 0 has its number at (135, 180) and index 1 at (3120, 480); lists in the
        // same column are 600 apart, so their 330 height fits.
        const int left = p % 2 == 0 ? 0 : 2985;
        auto* position = new QLabel(QString::number(p + 1), frame_);
        position->setObjectName(controlName("PositionLbl", p));
        position->setAlignment(Qt::AlignCenter);
        position->setFont(pixelFont(QStringLiteral("Arial"), 9.75));
        showColour(position, Yellow);
        placeTwips(position, 135 + left, 180 + 300 * p, 255, 255);
        auto* list = new QComboBox(frame_);
        list->setObjectName(controlName("DriverNameCombo", p));
        list->setFont(pixelFont(QStringLiteral("Arial"), 8.25));
        list->setToolTip(p == 0 ? QStringLiteral("Select the driver to be on pole")
                                : QStringLiteral("Select the driver to occupy the starting grid position"));
        whiteText(list);
        for (const std::string& name : model_.drivers()) list->addItem(QString::fromStdString(name));
        placeTwips(list, 435 + left, 150 + 300 * p, 2535, 330);
        connect(list, &QComboBox::activated, this, [this, p](int driver) {
            model_.choose(p, driver);
            render();
        });
        lists_[p] = list;
    }
    auto* start = new QPushButton(QStringLiteral("Start Game"), this);
    start->setObjectName(QStringLiteral("StartGameBtn"));
    start->setDefault(true);
    const int top = FrameTop + model_.frameHeight() + 10;
    start->setGeometry(5100 / TwipsPerPixel, top, 1155 / TwipsPerPixel, ButtonHeight);
    connect(start, &QPushButton::clicked, this, &QDialog::accept);
    // The height depends on the number of positions, so the size is fixed here, before the
    // constructor centres the dialog.
    setFixedSize(6330 / TwipsPerPixel, model_.dialogHeight(FrameTop, ButtonHeight));
}

void Torvalo_StartingGrid::render()
{
    // count() must not have grown since build, or this would reach lists that were not created.
    // GridOrder() gives a driver's index in drivers(), which is also the entry's index in the
    // list.
    for (int p = 0; p < model_.count(); ++p) {
        const QSignalBlocker block(lists_[p]);
        lists_[p]->setCurrentIndex(model_.GridOrder()[p]);
    }
}

} // namespace tvo
