/*
 * Builds the podium window from fixed positions in twips, then fills it and puts it on screen.
 * Each place has four labels: 0 and 1 are the caption and its shadow, 2 and 3 the driver and its
 * shadow, and the helpers rely on these indexes for colour, stacking and text. Call fill before
 * showModal, because until then the driver labels hold a placeholder and the three places are
 * visible.
 */
#include "game/log/Torvalo_Results.h"

#include "pictures/Pictures.h"
#include "platform/Units.h"

#include <QLabel>
#include <QPushButton>

namespace tvo {

namespace {

// Left, top, width, height in twips.
struct Twips {
    int left, top, width, height;
};

QRect pixels(const Twips& t)
{
    // The integer divisions drop any fraction of a pixel, for each of the four values by itself.
    return {t.left / TwipsPerPixel, t.top / TwipsPerPixel, t.width / TwipsPerPixel, t.height / TwipsPerPixel};
}

QLabel* picture(QWidget* parent, const char* name, const char* key, const Twips& place)
{
    // The parent owns the label and deletes it, so the pointers the dialog keeps need no cleanup.
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(pixels(place));
    // The image is requested for the screen's pixel ratio; the scaled contents then fit it to the
    // label's rectangle whatever its own size.
    label->setPixmap(resultsImage(QString::fromLatin1(key), label->devicePixelRatioF()));
    label->setScaledContents(true);
    return label;
}

// A transparent centred caption in Arial bold italic; even indexes are white, odd ones
// their black shadows, made first so that they lie below.
QLabel* caption(QWidget* parent, const QString& name, const char* text, int index, int pixelSize, const Twips& place)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(name);
    label->setGeometry(pixels(place));
    label->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    // A size in pixels keeps the text in proportion to the label rectangles, which are in pixels
    // too; points would vary with the screen's resolution.
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    // The background has to be transparent because a white label covers most of its shadow's
    // rectangle; a filled one would hide the shadow.
    label->setStyleSheet(index % 2 == 0 ? QStringLiteral("color: #ffffff; background: transparent;")
                                        : QStringLiteral("color: #000000; background: transparent;"));
    return label;
}

// One podium place: the stem of the object names, the caption text, and the sizes and rectangles
// by label index, not by order of creation.
struct PlaceDesign {
    const char* name;
    const char* place;
    std::array<int, 4> pixelSizes;
    std::array<Twips, 4> spots;
};

// Shadows (1) and (3) first, then the white labels (0) and (2) over them.
void placeLabels(QWidget* parent, const PlaceDesign& design, std::array<QLabel*, 4>& labels)
{
    // Qt stacks later siblings above earlier ones, so this order decides what lies on top. The
    // array is still filled by index: the first label made goes to labels[1].
    for (int index : {1, 3, 0, 2}) {
        const auto i = static_cast<std::size_t>(index);
        const QString name = QStringLiteral("%1(%2)").arg(QString::fromLatin1(design.name)).arg(index);
        labels[i] = caption(parent, name, index < 2 ? design.place : "Winner's Name", index, design.pixelSizes[i],
                            design.spots[i]);
    }
}

void showPlace(const std::array<QLabel*, 4>& labels, QLabel* trophy, bool shown, const std::string& driver)
{
    // Labels 2 and 3 get the same driver, so that name and shadow agree. The text is written even
    // when the place is hidden.
    trophy->setVisible(shown);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setVisible(shown);
        if (i >= 2)
            labels[i]->setText(QString::fromStdString(driver));
    }
}

} // namespace

Torvalo_Results::Torvalo_Results(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Torvalo_Results"));
    setFixedSize(7965 / TwipsPerPixel, 7230 / TwipsPerPixel);
    setStyleSheet(QStringLiteral("Torvalo_Results { background-color: #000000; }"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    raceResultsImage_ = picture(this, "RaceResultsImage", "RaceResults", {1020, 0, 6000, 1920});
    goldTrophyImage_ = picture(this, "GoldTrophyImage(0)", "GoldTrophy", {2820, 1920, 2250, 2985});
    silverTrophyImage_ = picture(this, "SilverTrophyImage", "SilverTrophy", {780, 3840, 1875, 2490});
    bronzeTrophyImage_ = picture(this, "BronzeTrophyImage", "BronzeTrophy", {5160, 5040, 1500, 1995});
    placeLabels(this, {"FirstPlaceLbl", "1st Place", {32, 32, 29, 29},
                       {{{2760, 2820, 2355, 555}, {2800, 2880, 2355, 555}, {1440, 3300, 4995, 975}, {1480, 3360, 5000, 975}}}},
                firstPlaceLbl_);
    placeLabels(this, {"SecondPlaceLbl", "2nd Place", {29, 29, 24, 24},
                       {{{645, 4620, 2115, 555}, {685, 4680, 2115, 555}, {0, 5100, 3315, 855}, {40, 5160, 3315, 855}}}},
                secondPlaceLbl_);
    placeLabels(this, {"ThirdPlaceLbl", "3rd Place", {24, 24, 21, 21},
                       {{{4860, 5640, 2115, 555}, {4800, 5700, 2295, 555}, {4200, 6000, 3375, 855}, {4240, 6040, 3375, 855}}}},
                thirdPlaceLbl_);
    okBtn_ = new QPushButton(QStringLiteral("OK"), this);
    okBtn_->setObjectName(QStringLiteral("OKBtn"));
    okBtn_->setGeometry(pixels({3465, 6780, 1035, 375}));
    okBtn_->setDefault(true);
    // QDialog sends Escape and close requests to reject, which does nothing here, so closing the
    // window depends on this connection.
    connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);
}

void Torvalo_Results::fill(const Podium& podium)
{
    showPlace(firstPlaceLbl_, goldTrophyImage_, true, podium.names[0]);
    showPlace(secondPlaceLbl_, silverTrophyImage_, podium.secondShown, podium.names[1]);
    showPlace(thirdPlaceLbl_, bronzeTrophyImage_, podium.thirdShown, podium.names[2]);
}

void Torvalo_Results::showModal()
{
    // Modality takes effect when a window is shown, so it has to be set before show. Moving the
    // window first keeps it from appearing in one place and jumping to another.
    setWindowModality(Qt::ApplicationModal);
    centreOverOwner();
    show();
    okBtn_->setFocus();
}

// Left = owner left + (owner width - width) \ 2, likewise the top.
void Torvalo_Results::centreOverOwner()
{
    const QWidget* owner = parentWidget();
    if (!owner)
        return;
    // The frame includes the owner's title bar and borders. An owner at left 100 and 800 wide puts
    // a window 500 wide at 100 + 150 = 250.
    const QRect frame = owner->frameGeometry();
    move(frame.left() + (frame.width() - width()) / 2, frame.top() + (frame.height() - height()) / 2);
}

} // namespace tvo
