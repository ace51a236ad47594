#include "pictures/PictureRenderer.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

// The resource is compiled into a static library; naming its initialiser here
// keeps the linker from dropping it and registers it before the first lookup.
static void initPictureResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)done;
}

namespace tvo {
namespace {

// A high-DPI factor outside this range is a caller's mistake, not a screen.
qreal saneRatio(qreal dpr)
{
    if (!std::isfinite(dpr) || dpr < 1.0)
        return 1.0;
    return std::min(dpr, 8.0);
}

// Struck through: a red bar with a white rim from lower left to upper right, so
// that it reads on dark and light pictures alike.
void drawSlash(QPainter& p, int width, int height)
{
    const qreal unit = std::min(width, height) / 20.0;
    const QPointF from(width * 0.14, height * 0.86);
    const QPointF to(width * 0.86, height * 0.14);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 4.2 * unit, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(QColor(0xd0, 0x1c, 0x1c), 2.4 * unit, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

// Not available: the picture's lightness alone, lifted towards light grey.
void greyOut(QImage& image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = 120 + qGray(line[x]) * 105 / 255;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 3 / 4);
        }
    }
}

QString cacheKey(const PictureEntry& entry, int width, int height, qreal dpr)
{
    return QStringLiteral("tvo-picture:%1:%2:%3x%4@%5")
        .arg(QLatin1String(entry.file))
        .arg(static_cast<int>(entry.effect))
        .arg(width)
        .arg(height)
        .arg(dpr);
}

} // namespace

QString pictureSourcePath(const PictureEntry& entry)
{
    return QStringLiteral(":/pictures/") + QLatin1String(entry.file);
}

QImage renderPictureImage(const PictureEntry& entry, int width, int height, qreal dpr)
{
    initPictureResources();
    dpr = saneRatio(dpr);
    const QSize pixels(qRound(width * dpr), qRound(height * dpr));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(pictureSourcePath(entry));
    if (!svg.isValid())
        return {};
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
        if (entry.effect == PictureEffect::Slashed) {
            p.scale(dpr, dpr);
            drawSlash(p, width, height);
        }
    }
    if (entry.effect == PictureEffect::Greyed)
        greyOut(image);
    image.setDevicePixelRatio(dpr);
    return image;
}

QPixmap renderPicture(const PictureEntry& entry, qreal dpr)
{
    dpr = saneRatio(dpr);
    const QString key = cacheKey(entry, entry.width, entry.height, dpr);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const QImage image = renderPictureImage(entry, entry.width, entry.height, dpr);
    if (image.isNull())
        return {};
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace tvo
