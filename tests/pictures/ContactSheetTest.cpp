#include "pictures/GuiApp.h"

#include "pictures/PictureRenderer.h"
#include "pictures/Pictures.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>

// The contact sheet: every picture of every list with its number and key, drawn
// at 1x and 2x on a light and a dark ground, for people to look at. Written only
// when TVO_CONTACT_SHEET names the PNG file to write.
namespace tvo {
namespace {

constexpr int Margin = 8;
constexpr int LabelHeight = 26;
constexpr int SheetWidth = 1500;

QString label(const PictureEntry& e)
{
    const QString number = e.number == PictureEntry::NoNumber ? QString() : QString::number(e.number) + " ";
    return number + QLatin1String(e.key);
}

// Small pictures are also shown with their 1x pixels enlarged, to judge them at
// the size the windows show them.
constexpr int Zoom = 4;
bool enlarged(const PictureEntry& e) { return e.width <= 40; }

// Cell width: the 1x, 2x (and enlarged) pictures side by side, or the label if wider.
int cellWidth(const PictureEntry& e)
{
    const int pictures = e.width * 3 + (enlarged(e) ? e.width * Zoom + Margin : 0);
    return std::max(pictures + 3 * Margin, 120);
}

int cellHeight(const PictureEntry& e)
{
    return e.height * (enlarged(e) ? Zoom : 2) + LabelHeight + 2 * Margin;
}

// The device pixels of a rendering, drawn one to one.
QImage pixels(const PictureEntry& e, qreal dpr)
{
    QImage image = renderPicture(e, dpr).toImage();
    image.setDevicePixelRatio(1.0);
    return image;
}

void drawCell(QPainter& p, const PictureEntry& e, QPoint at, bool dark)
{
    const QRect cell(at, QSize(cellWidth(e), cellHeight(e)));
    p.fillRect(cell, dark ? QColor(0x20, 0x24, 0x28) : QColor(0xc0, 0xc0, 0xc0));
    const QImage one = pixels(e, 1.0);
    p.drawImage(at + QPoint(Margin, Margin), one);
    p.drawImage(at + QPoint(2 * Margin + e.width, Margin), pixels(e, 2.0));
    if (enlarged(e))
        p.drawImage(at + QPoint(3 * Margin + 3 * e.width, Margin),
                    one.scaled(one.size() * Zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    p.setPen(dark ? Qt::white : Qt::black);
    p.drawText(QRect(at.x() + 2, at.y() + cell.height() - LabelHeight, cell.width() - 4, LabelHeight),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, label(e));
}

// Lays the cells out in rows; returns the height used. Draws only when p is set.
int layOut(QPainter* p)
{
    int y = Margin;
    for (PictureList list : allPictureLists()) {
        if (p) {
            p->setPen(Qt::black);
            p->drawText(Margin, y + 14, pictureListName(list));
        }
        y += 20;
        int x = Margin;
        int rowHeight = 0;
        for (const PictureEntry& e : pictureTable(list)) {
            if (x + cellWidth(e) > SheetWidth - Margin) {
                x = Margin;
                y += rowHeight + 4;
                rowHeight = 0;
            }
            const bool dark = list == PictureList::CursorImages || list == PictureList::ResultsImages;
            if (p)
                drawCell(*p, e, {x, y}, dark);
            x += cellWidth(e) + 4;
            rowHeight = std::max(rowHeight, cellHeight(e));
        }
        y += rowHeight + Margin;
    }
    return y;
}

TEST(ContactSheet, WritesEveryPictureWhenAsked)
{
    const QByteArray path = qgetenv("TVO_CONTACT_SHEET");
    if (path.isEmpty())
        GTEST_SKIP() << "set TVO_CONTACT_SHEET to the PNG file to write";
    test::ensureGuiApp();
    QImage sheet(SheetWidth, layOut(nullptr), QImage::Format_ARGB32);
    sheet.fill(QColor(0xf4, 0xf4, 0xf0));
    {
        QPainter p(&sheet);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(10);
        p.setFont(font);
        layOut(&p);
    }
    EXPECT_TRUE(sheet.save(QString::fromLocal8Bit(path)));
}

} // namespace
} // namespace tvo
