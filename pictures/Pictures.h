#pragma once

#include "pictures/PictureList.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <QString>

// The pictures of both programs. Every function returns a picture of the list's
// logical size, rendered at dpr device pixels per logical pixel (pass the
// widget's devicePixelRatioF(); 2 for high-DPI screens), or a null pixmap for a
// number or key the list does not hold. The QIcon forms carry 1x and 2x.
namespace tvo {

// Any list, by number or key.
QPixmap picture(PictureList list, int number, qreal dpr = 1.0);
QPixmap picture(PictureList list, const QString& key, qreal dpr = 1.0);
QIcon pictureIcon(PictureList list, const QString& key);

// `GameLogImages`: 1..43; keys "ExpandRound" (42) and "CollapseRound" (43).
QPixmap gameLogImage(int index, qreal dpr = 1.0);
QPixmap gameLogImage(const QString& key, qreal dpr = 1.0);

// `DieImages`: picture die + 1 for die 0 (twenty-sided) to 6.
QPixmap dieImage(int index, qreal dpr = 1.0);

// `DieIcons`: item g = gear g allowed, item g + 6 = gear g greyed.
QPixmap dieIcon(int index, qreal dpr = 1.0);

// `DriverCardImages`: 1 "Tire" .. 12 "SlashedRoadHolding", 15 "Spinout" ..
// 18 "SlashedExplosion"; by key also "Stop", "GreyStop", "HardTires",
// "SoftTires", "WetTires" (tire type 1..3) and "Repair".
QPixmap driverCardImage(int index, qreal dpr = 1.0);
QPixmap driverCardImage(const QString& key, qreal dpr = 1.0);
QPixmap tireTypeImage(int tireType, qreal dpr = 1.0);

// Arrow of `MoveBtn`(index), index 0..2.
QPixmap moveButtonImage(int index, qreal dpr = 1.0);

// Podium window: "RaceResults", "GoldTrophy", "SilverTrophy", "BronzeTrophy".
QPixmap resultsImage(const QString& key, qreal dpr = 1.0);

// `MissingImages`: 1 stock team picture, 2 stock driver picture.
QPixmap missingImage(int index, qreal dpr = 1.0);

// `ToolBarImages` of the game, by button key ("NewGame", "SaveGame", ...).
QPixmap toolBarImage(const QString& key, qreal dpr = 1.0);
QIcon toolBarIcon(const QString& key);

// `Vek_ToolbarImages` of the designer, by picture key ("New3Lane", "NewPoly", ...).
QPixmap vekToolbarImage(const QString& key, qreal dpr = 1.0);
QIcon vekToolbarIcon(const QString& key);

// `CursorImages` of the designer and `DrawAreaCursors` of the game, by mode key
// ("ZoomView", "TranslateView", "RotateSpace", ..., "Resize").
QPixmap cursorImage(const QString& key, qreal dpr = 1.0);
QPoint cursorHotSpot(const QString& key);  // in logical pixels; (0, 0) for an unknown key
QCursor pictureCursor(const QString& key, qreal dpr = 1.0);  // the arrow for an unknown key

// Splash, start window and About pictures: "Splash", "StartLogo", "StartNew",
// "StartLoad", "StartLoadLast", "StartCheckEmail", "MakerLogo", "VekSplash"; the New Game
// dialog's page arrows "PrevTeams" and "NextTeams".
QPixmap windowImage(const QString& key, qreal dpr = 1.0);

// Icons of "Torvalo", "TVO_Vek", "GameFile" (.tvo) and "TrackFile" (.trk), at
// the usual desktop sizes; programIconSource gives the SVG's resource path
// (for copying into the desktop's icon folders), empty for an unknown key.
QIcon programIcon(const QString& key);
QPixmap programIconImage(const QString& key, qreal dpr = 1.0);
QString programIconSource(const QString& key);

} // namespace tvo
