/*
 * Lets the user edit one team's names, pictures and colours and write the result to a team file.
 * The data lives in two places: team_ holds the pictures and colours, changed as soon as one is
 * picked, while the names stay in the edit boxes until team() combines the two. fill sets both
 * sides and redraws the previews, so it must run after build has made the controls. saveAs takes
 * one snapshot through team(), writes it, and keeps it in saved_ only when the write succeeded,
 * which is how the caller tells a save from a cancel.
 */
#include "game/setup/Torvalo_EditTeam.h"

#include "game/setup/CarPreview.h"
#include "game/setup/QtClickableLabel.h"
#include "game/setup/QtTeamPicture.h"
#include "game/setup/TeamFile.h"
#include "game/setup/TeamPictureNames.h"
#include "pictures/Pictures.h"
#include "platform/FileDialogPort.h"
#include "platform/MessageBox.h"
#include "platform/QtColor.h"
#include "platform/QtDialogLayout.h"
#include "platform/QtSurfaceWidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace tvo {
namespace {

void label(QWidget* parent, int index, const char* caption, int left, int top, int width)
{
    auto* l = new QLabel(QString::fromLatin1(caption), parent);
    l->setObjectName(controlName("EditTeamLbl", index));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    placeTwips(l, left, top, width, 255);
}

// A name as a team file can hold it: a double quote becomes a single one.
QString safeName(QString text) { return text.replace(QLatin1Char('"'), QLatin1Char('\'')); }

} // namespace

Torvalo_EditTeam::Torvalo_EditTeam(const Paths& paths, FileDialogPort& files, MessageBoxPort& boxes,
                                   std::vector<ShapePoly> carShape, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      paths_(paths), files_(files), boxes_(boxes), carShape_(std::move(carShape))
{
    setObjectName(QStringLiteral("Torvalo_EditTeam"));
    setWindowTitle(QStringLiteral("Edit Team"));
    setModal(true);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25));
    fixTwipsSize(this, 5940, 3360);
    // Placeholder names for a team that starts from nothing; a caller with an existing team
    // replaces them through fill.
    team_.TeamName = "Team Name";
    team_.DriverName = {"Driver Name", "Driver Name"};
    build();
    fill(team_);
    centreOver(this, parent);
}

// Replaces quotes as they are typed or pasted. textEdited comes from user edits alone, so the
// setText inside does not call the handler again. Each quote becomes exactly one other character,
// so the length is unchanged and the remembered cursor position still fits; without restoring it,
// setText would leave the cursor at the end.
QLineEdit* Torvalo_EditTeam::nameBox(int i, int top, const char* design)
{
    auto* edit = new QLineEdit(QString::fromLatin1(design), this);
    edit->setObjectName(controlName("EditTeamTxt", i));
    placeTwips(edit, 1440, top, 2835, 285);
    connect(edit, &QLineEdit::textEdited, this, [edit](const QString& text) {
        if (!text.contains(QLatin1Char('"'))) return;
        const int cursor = edit->cursorPosition();
        edit->setText(safeName(text));
        edit->setCursorPosition(cursor);
    });
    return edit;
}

void Torvalo_EditTeam::build()
{
    label(this, 0, "Team Name", 240, 210, 1095);
    label(this, 1, "Team Logo", 240, 600, 1095);
    label(this, 6, "Team Color", 2580, 600, 1095);
    label(this, 2, "Driver 1 Name", 60, 1050, 1275);
    label(this, 4, "Driver 1 Image", 60, 1440, 1275);
    label(this, 7, "Driver 1 Color", 2400, 1440, 1275);
    label(this, 3, "Driver 2 Name", 60, 1890, 1275);
    label(this, 5, "Driver 2 Image", 60, 2280, 1275);
    label(this, 8, "Driver 2 Color", 2400, 2280, 1275);
    names_ = {nameBox(0, 180, "Team Name"), nameBox(1, 1020, "Driver Name"), nameBox(2, 1860, "Driver Name")};
    names_[0]->setToolTip(QStringLiteral("Enter the team's name"));

    // Index 0 is the team and 1 and 2 are the drivers in these arrays, pictures_, colourBoxes_ and
    // Color alike. DriverPicture and the DriverImage names count from driver 1, hence the i - 1
    // and which - 1.
    const std::array<int, 3> tops{540, 1380, 2220};
    const std::array<const char*, 3> pictureTips{"Click to select team logo bitmap", "Click to select driver 1's picture bitmap",
                                                 "Click to select driver 2's picture bitmap"};
    const std::array<const char*, 3> colourTips{"Click to select team color", "Click to select driver 1's color",
                                                "Click to select driver 2's color"};
    for (int i = 0; i < 3; ++i) {
        auto* picture = new QtClickableLabel(this);
        picture->setObjectName(i == 0 ? QStringLiteral("TeamImage") : controlName("DriverImage", i - 1));
        picture->setToolTip(QString::fromLatin1(pictureTips[i]));
        placeTwips(picture, 1440, tops[i], 480, 360);
        connect(picture, &QtClickableLabel::clicked, this, [this, i] { choosePicture(i); });
        pictures_[i] = picture;
        auto* colour = new QtClickableLabel(this);
        colour->setObjectName(controlName("ColorBox", i));
        colour->setToolTip(QString::fromLatin1(colourTips[i]));
        colour->setFrameShape(QFrame::Box);
        placeTwips(colour, 3780, tops[i], 495, 375);
        connect(colour, &QtClickableLabel::clicked, this, [this, i] { chooseColour(i); });
        colourBoxes_[i] = colour;
    }
    for (int p = 0; p < 2; ++p) {
        auto* preview = new QtSurfaceWidget(this);
        preview->setObjectName(controlName("CarImage", p));
        preview->setToolTip(p == 0 ? QStringLiteral("Driver 1's car image") : QStringLiteral("Driver 2's car image"));
        placeTwips(preview, 4380, p == 0 ? 1020 : 1860, 1455, 735);
        preview->surface().setBackColor(fromQColor(palette().color(QPalette::Window)));
        preview->setPaintHandler([this] { drawPreviews(); });
        previews_[p] = preview;
    }
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    placeTwips(cancel, 3840, 2880, 975, 375);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* save = new QPushButton(QStringLiteral("Save As"), this);
    save->setObjectName(QStringLiteral("SaveAsBtn"));
    save->setDefault(true);
    placeTwips(save, 4860, 2880, 975, 375);
    connect(save, &QPushButton::clicked, this, &Torvalo_EditTeam::saveAs);
}

void Torvalo_EditTeam::fill(const Team& team)
{
    // Goes first because showPicture and drawPreviews read team_, not the parameter. The
    // constructor passes team_ itself, which makes this a self-assignment that changes nothing.
    team_ = team;
    names_[0]->setText(QString::fromStdString(team.TeamName));
    names_[1]->setText(QString::fromStdString(team.DriverName[0]));
    names_[2]->setText(QString::fromStdString(team.DriverName[1]));
    for (int i = 0; i < 3; ++i) {
        showPicture(i);
        showColour(colourBoxes_[i], team.Color[i]);
    }
    drawPreviews();
}

// Starts from team_ for the pictures and colours and overlays the three names. Quotes are replaced
// again here because text set by fill does not pass through the textEdited handler.
Team Torvalo_EditTeam::team() const
{
    Team t = team_;
    t.TeamName = safeName(names_[0]->text()).toStdString();
    t.DriverName = {safeName(names_[1]->text()).toStdString(), safeName(names_[2]->text()).toStdString()};
    return t;
}

void Torvalo_EditTeam::showPicture(int which)
{
    const std::string& name = which == 0 ? team_.TeamPicture : team_.DriverPicture[which - 1];
    pictures_[which]->setPixmap(teamPicture(paths_, name, which == 0 ? StockTeamPicture : StockDriverPicture)
                                    .scaled(32, 24, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// The picture changes only when the file loads as an image and adoptTeamPicture hands back a name;
// a cancel or a failure at either step leaves team_ and the shown picture as they were. The team
// stores the returned name, not the chosen path. filterIndex counts from 1, so 2 preselects the
// bitmap filter.
void Torvalo_EditTeam::choosePicture(int which)
{
    FileDialogRequest request;
    request.initDir = paths_.folderForWriting(DataFolder::Teams).string();
    request.filters = {{"All Files (*.*)", "*.*"}, {"Bitmap Files (*.bmp)", "*.bmp"}};
    request.filterIndex = 2;
    const auto chosen = files_.ShowOpen(request);
    if (!chosen || QPixmap(QString::fromStdString(chosen->path)).isNull()) return;
    const auto name = adoptTeamPicture(paths_, chosen->path);
    if (!name) return;
    (which == 0 ? team_.TeamPicture : team_.DriverPicture[which - 1]) = *name;
    showPicture(which);
}

// A driver's pick is repeated while both drivers have the same colour. With driver 2 at 255,
// choosing 255 for driver 1 opens the colour dialog again, and choosing 128 ends the loop. The
// team colour, box 0, is taken at the first pick and may equal a driver's. Each pick goes into
// team_ at once, so the old value is kept for a cancel.
void Torvalo_EditTeam::chooseColour(int box)
{
    const int before = team_.Color[box];
    for (;;) {
        const auto colour = files_.ShowColor(static_cast<BgrColor>(team_.Color[box]));
        if (!colour) {
            // A cancelled repeat gives back the colour from before the click.
            team_.Color[box] = before;
            showColour(colourBoxes_[box], before);
            return;
        }
        team_.Color[box] = static_cast<int>(*colour);
        showColour(colourBoxes_[box], team_.Color[box]);
        if (box == 0 || team_.Color[1] != team_.Color[2]) break;
    }
    drawPreviews();
}

// Each preview combines the shared team colour with its own driver's: preview 0 uses Color[1],
// preview 1 uses Color[2]. The surface reports its size in twips, so it is divided down to pixels.
void Torvalo_EditTeam::drawPreviews()
{
    for (int p = 0; p < 2; ++p) {
        QtSurface& surface = previews_[p]->surface();
        const auto polygons = previewVertices(carShape_, surface.widthTwips() / TwipsPerPixel,
                                              surface.heightTwips() / TwipsPerPixel, team_.Color[0], team_.Color[1 + p]);
        drawCarPreview(surface, polygons);
        previews_[p]->update();
    }
}

void Torvalo_EditTeam::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    drawPreviews();
    names_[0]->setFocus();
    // With the whole team name selected, the first keystroke replaces it.
    names_[0]->selectAll();
}

void Torvalo_EditTeam::saveAs()
{
    FileDialogRequest request;
    request.initDir = paths_.folderForWriting(DataFolder::Teams).string();
    request.filters = {{"All Files (*.*)", "*.*"}, {"Team Files (*.tem)", "*.tem"}};
    request.filterIndex = 2;
    request.overwritePrompt = true;
    const auto chosen = files_.ShowSave(request);
    // Cancelling the file dialog closes the Edit Team dialog too, with saved_ left empty.
    if (!chosen) {
        reject();
        return;
    }
    const Team edited = team();
    // A failed write leaves the dialog open with the edits intact, so another path can be tried.
    if (const SaveResult result = saveTeamFile(chosen->path, edited); !result) {
        boxes_.MsgBox("The team could not be saved to " + chosen->path + ":\r\n" + result.error, vbExclamation,
                      "Edit Team");
        return;
    }
    saved_ = edited;
    accept();
}

} // namespace tvo
