/*
 * Draws the team pictures pixel by pixel and encodes them as BMP bytes in memory. The logo and
 * driver functions each supply a rule that maps a position to a colour, and one shared loop
 * applies it to the whole picture. Within a rule the first matching test wins, so the order of the
 * tests decides what lies on top.
 */
#include "tools/teamgen/QtTeamPictures.h"

#include "platform/QtColor.h"

#include <QBuffer>
#include <QImage>

#include <cstdlib>
#include <functional>

namespace tvo::teamgen {
namespace {

using Painter = std::function<int(int x, int y)>;

// Calls the painter once for each pixel, with y counted downwards from the top row.
QByteArray bitmap(const Painter& colourAt)
{
    QImage image(PictureWidth, PictureHeight, QImage::Format_RGB888);
    for (int y = 0; y < PictureHeight; ++y)
        for (int x = 0; x < PictureWidth; ++x) {
            const int c = colourAt(x, y);
            image.setPixel(x, y, toQColor(static_cast<BgrColor>(c)).rgb());
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

bool border(int x, int y) { return x == 0 || y == 0 || x == PictureWidth - 1 || y == PictureHeight - 1; }

int squaredDistance(int x, int y, int cx, int cy) { return (x - cx) * (x - cx) + (y - cy) * (y - cy); }

// Which of the emblem's two colours a pixel takes: 1, 2, or 0 for the background.
int emblemPart(int emblem, int x, int y)
{
    switch (emblem % 4) {
    // A diagonal band. In row 12 the value is x - 16, so columns 13 to 19 take the first colour,
    // and 11, 12, 20 and 21 the second.
    case 0: return std::abs(x - y - 4) < 4 ? 1 : std::abs(x - y - 4) < 6 ? 2 : 0;
    case 1: {
        // Comparing squared distances avoids a square root: below 30 is the disc, from 30 to 63
        // the ring round it.
        const int d = squaredDistance(x, y, 16, 12);
        return d < 30 ? 1 : d < 64 ? 2 : 0;
    }
    case 2: return std::abs(std::abs(x - 16) - (y - 4)) < 3 ? 1 : std::abs(std::abs(x - 16) - (y - 10)) < 2 ? 2 : 0;
    default: return x >= 8 && x < 14 ? 1 : x >= 18 && x < 24 ? 2 : 0;
    }
}

} // namespace

QByteArray logoBitmap(const SampleTeam& s)
{
    const Team& t = s.team;
    return bitmap([&](int x, int y) {
        if (border(x, y)) return 0x202020;
        const int part = emblemPart(s.look.emblem, x, y);
        return part == 1 ? t.Color[1] : part == 2 ? t.Color[2] : t.Color[0];
    });
}

QByteArray driverBitmap(const SampleTeam& s, int driver)
{
    const Team& t = s.team;
    // Driver is 0 or 1, because Color[0] is the team's own colour.
    const int helmet = t.Color[1 + driver];
    return bitmap([&](int x, int y) {
        if (border(x, y)) return 0x202020;
        // This must come before the helmet test: at y = 20 the circle still reaches columns 14 to
        // 18, since 81 + 4 is below 90. The visor lies wholly inside the circle and so must be
        // tested first too.
        if (y >= 20) return t.Color[0];                              // shoulders in the team colour
        if (y >= 10 && y <= 13 && x >= 11 && x <= 24) return 0x302010; // the visor
        if (squaredDistance(x, y, 16, 11) < 90) return helmet;
        return 0xE0D0C0;
    });
}

} // namespace tvo::teamgen
