/*
 * Draws figures given in twips, and polygons given in pixels, into an RGB32 image that it owns.
 * Each figure or text gets its painter from painterFor(), which follows the view's size, opens the
 * painter if it is idle, sets the draw mode and reports the change. Thin solid lines and solid
 * polygons are then written into the image directly where possible; the rest goes through
 * QPainter. The painter stays open between figures, so picture(), clear() and resize() end it
 * before they hand out, fill or replace the image.
 */
#include "platform/QtSurface.h"

#include "platform/QtColor.h"
#include "platform/QtPolygonFill.h"
#include "platform/QtThinLine.h"

#include <QFont>
#include <QRectF>
#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace tvo {

namespace {

// 96 dots per inch, so that font point sizes match TwipsPerPixel (1440 / 15 = 96).
constexpr int DotsPerMeter = 3780;

// The result keeps its fraction: at 15 twips to the pixel, 300 gives 20 and 310 gives about 20.67.
constexpr double px(double twips) { return twips / TwipsPerPixel; }

// One coordinate that fails the test drops the whole figure.
bool drawable(std::initializer_list<double> twips)
{
    return std::all_of(twips.begin(), twips.end(), isDrawableTwips);
}

// The raster operation of each draw mode code; 13 (and any unknown code) copies the pen.
QPainter::CompositionMode compositionFor(int drawMode)
{
    using P = QPainter;
    switch (drawMode) {
    case 1: return P::RasterOp_ClearDestination;
    case 2: return P::RasterOp_NotSourceAndNotDestination;
    case 3: return P::RasterOp_NotSourceAndDestination;
    case 4: return P::RasterOp_NotSource;
    case 5: return P::RasterOp_SourceAndNotDestination;
    case 6: return P::RasterOp_NotDestination;
    case 7: return P::RasterOp_SourceXorDestination;
    case 8: return P::RasterOp_NotSourceOrNotDestination;
    case 9: return P::RasterOp_SourceAndDestination;
    case 10: return P::RasterOp_NotSourceXorDestination;
    case 12: return P::RasterOp_NotSourceOrDestination;
    case 14: return P::RasterOp_SourceOrNotDestination;
    case 15: return P::RasterOp_SourceOrDestination;
    case 16: return P::RasterOp_SetDestination;
    default: return P::CompositionMode_SourceOver;
    }
}

// Broken line styles exist only for thin lines; wider lines are drawn solid.
Qt::PenStyle penStyleFor(int drawStyle, int drawWidth)
{
    // Tested before the width, so that a wide transparent line stays invisible instead of becoming
    // solid.
    if (drawStyle == DrawStyles::Transparent)
        return Qt::NoPen;
    if (drawWidth > 1)
        return Qt::SolidLine;
    switch (drawStyle) {
    case DrawStyles::Dash: return Qt::DashLine;
    case DrawStyles::Dot: return Qt::DotLine;
    case DrawStyles::DashDot: return Qt::DashDotLine;
    case DrawStyles::DashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// An unknown style gives no brush; polygon() also relies on this to tell whether there is an
// interior to fill.
Qt::BrushStyle brushStyleFor(int fillStyle)
{
    switch (fillStyle) {
    case FillStyles::Solid: return Qt::SolidPattern;
    case FillStyles::HorizontalLine: return Qt::HorPattern;
    case FillStyles::VerticalLine: return Qt::VerPattern;
    case FillStyles::UpwardDiagonal: return Qt::BDiagPattern;
    case FillStyles::DownwardDiagonal: return Qt::FDiagPattern;
    case FillStyles::Cross: return Qt::CrossPattern;
    case FillStyles::DiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

QImage blankImage(QSize logicalSize, qreal ratio, BgrColor back)
{
    // Rounded up so that the last logical pixel is fully covered: a width of 101 at ratio 1.25 is
    // 126.25 and takes 127 device pixels.
    const QSize device(static_cast<int>(std::ceil(logicalSize.width() * ratio)),
                       static_cast<int>(std::ceil(logicalSize.height() * ratio)));
    QImage image(device, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    image.fill(toQColor(back));
    return image;
}

} // namespace

// Negative sizes become 0 and a ratio of 0 or less becomes 1, as in resize(). The painter is
// created idle; the first figure opens it.
QtSurface::QtSurface(QSize logicalSize, qreal devicePixelRatio)
    : image_(blankImage(logicalSize.expandedTo(QSize(0, 0)), devicePixelRatio > 0 ? devicePixelRatio : 1.0,
                        state().backColor)),
      size_(logicalSize.expandedTo(QSize(0, 0))), painter_(std::make_unique<QPainter>())
{
}

QtSurface::~QtSurface() { finishPainting(); }

// The size is followed first, since that may replace the image, and the painter is ended so that
// the caller gets a finished picture.
const QImage& QtSurface::picture()
{
    followSize();
    finishPainting();
    return image_;
}

void QtSurface::resize(QSize logicalSize, qreal devicePixelRatio)
{
    finishPainting();
    logicalSize = logicalSize.expandedTo(QSize(0, 0));
    if (devicePixelRatio <= 0)
        devicePixelRatio = 1.0;
    // The new image starts in the current background colour. The old picture is copied to its top
    // left corner only if the ratio is unchanged; otherwise the drawing starts afresh.
    QImage grown = blankImage(logicalSize, devicePixelRatio, state().backColor);
    // A picture of no pixels (a view not laid out yet) has nothing to keep or to draw into.
    if (!grown.isNull() && !image_.isNull() && devicePixelRatio == image_.devicePixelRatio()) {
        QPainter p(&grown);
        // Source mode copies the old pixels as they are instead of blending them.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPointF(0, 0), image_);
    }
    image_ = std::move(grown);
    size_ = logicalSize;
    touched();
}

void QtSurface::finishPainting()
{
    if (painter_->isActive())
        painter_->end();
}

void QtSurface::touched()
{
    // The hook is called only when the flag goes from false to true, so a run of figures reports
    // one change until the flag is cleared.
    if (!changed_) {
        changed_ = true;
        if (hooks_.changed)
            hooks_.changed();
    }
}

void QtSurface::followSize()
{
    // Passes the present ratio on, so following the size never changes the scale.
    if (hooks_.size && hooks_.size() != size_)
        resize(hooks_.size(), image_.devicePixelRatio());
}

// Returns null when nothing can be drawn: in the mode that leaves pixels alone, or on an image
// without pixels. Callers must ask for the painter before they touch image_, because following the
// size may replace it.
QPainter* QtSurface::painterFor()
{
    followSize();
    if (state().drawMode == DrawModes::Nop || image_.isNull())
        return nullptr;
    if (!painter_->isActive()) {
        painter_->begin(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        // begin() gives the painter a default pen, brush and mode, so the remembered keys no
        // longer describe it and must be dropped.
        penKey_.reset();
        brushKey_.reset();
        compositionKey_ = -1;
    }
    if (compositionKey_ != state().drawMode) {
        painter_->setCompositionMode(compositionFor(state().drawMode));
        compositionKey_ = state().drawMode;
    }
    touched();
    return painter_.get();
}

QPen QtSurface::pen(BgrColor colour) const
{
    const Qt::PenStyle style = penStyleFor(state().drawStyle, state().drawWidth);
    if (style == Qt::NoPen)
        return QPen(Qt::NoPen);
    QPen p(toQColor(colour));
    p.setStyle(style);
    // Cosmetic widths count device pixels, so scale by the ratio to keep logical pixels.
    p.setCosmetic(true);
    // A draw width of 3 at ratio 2 gives a pen 6 device pixels wide.
    p.setWidthF(state().drawWidth * image_.devicePixelRatio());
    // A thin line leaves out its last pixel, so chained lines meet without overlapping;
    // wide lines get round ends.
    const bool wide = state().drawWidth > 1;
    p.setCapStyle(wide ? Qt::RoundCap : Qt::FlatCap);
    p.setJoinStyle(wide ? Qt::RoundJoin : Qt::MiterJoin);
    return p;
}

// Sets the pen only if colour, style or width differ from the last one. The pen also depends on
// the image's ratio, which is not in the key: a new ratio comes through resize(), which ends the
// painter, and the next begin drops the key.
void QtSurface::usePen(QPainter& p, BgrColor colour)
{
    const PenKey key{colour, state().drawStyle, state().drawWidth};
    if (penKey_ != key) {
        p.setPen(pen(colour));
        penKey_ = key;
    }
}

void QtSurface::useNoPen(QPainter& p)
{
    const PenKey key{0, DrawStyles::Transparent, 0};
    if (penKey_ != key) {
        p.setPen(Qt::NoPen);
        penKey_ = key;
    }
}

void QtSurface::useBrush(QPainter& p)
{
    const BrushKey key{state().fillColor, state().fillStyle};
    if (brushKey_ != key) {
        p.setBrush(brush());
        brushKey_ = key;
    }
}

void QtSurface::useNoBrush(QPainter& p)
{
    // A transparent fill style with colour 0 has the same key in useBrush(), which is harmless
    // because brush() gives no brush for it either.
    const BrushKey key{0, FillStyles::Transparent};
    if (brushKey_ != key) {
        p.setBrush(Qt::NoBrush);
        brushKey_ = key;
    }
}

int QtSurface::wholeScale() const
{
    const qreal ratio = image_.devicePixelRatio();
    const int scale = static_cast<int>(ratio);
    return scale >= 1 && scale <= 8 && scale == ratio ? scale : 0;
}

QBrush QtSurface::brush() const
{
    const Qt::BrushStyle style = brushStyleFor(state().fillStyle);
    if (style == Qt::NoBrush)
        return QBrush(Qt::NoBrush);
    return QBrush(toQColor(state().fillColor), style);
}

// Fills the whole image with the background colour whatever the draw mode, as it does not go
// through painterFor().
void QtSurface::clear()
{
    followSize();
    finishPainting();
    image_.fill(toQColor(state().backColor));
    touched();
}

void QtSurface::line(double x1, double y1, double x2, double y2, BgrColor colour)
{
    if (!drawable({x1, y1, x2, y2}))
        return;
    // A line from a point to itself covers no pixel; drawn with a reversible pen, a dot there
    // would not cancel against the figures that share its end points.
    const bool reversible = state().drawMode == DrawModes::XorPen || state().drawMode == DrawModes::Invert;
    if (reversible && x1 == x2 && y1 == y2)
        return;
    // Needed for the direct route too, although that does not use the painter: this call brings
    // the image to its size and reports the change.
    if (QPainter* p = painterFor()) {
        const QPointF from(px(x1), px(y1)), to(px(x2), px(y2));
        // Thin solid lines go straight into the image, without QPainter's set-up for every
        // line; at one device pixel to the pixel they cover exactly the pixels it would.
        const int scale = wholeScale();
        const bool thin = state().drawWidth == 1 && scale > 0 &&
                          (state().drawStyle == DrawStyles::Solid || state().drawStyle == DrawStyles::InsideSolid);
        // A false result means that the line was not drawn there, and QPainter draws it below.
        if (thin && drawThinLine(image_, from, to, toQColor(colour).rgb(), state().drawMode, scale))
            return;
        usePen(*p, colour);
        p->drawLine(from, to);
    }
}

void QtSurface::box(double x1, double y1, double x2, double y2, BgrColor colour)
{
    if (!drawable({x1, y1, x2, y2}))
        return;
    if (QPainter* p = painterFor()) {
        usePen(*p, colour);
        useBrush(*p);
        // The corners may come in any order; normalized() turns a negative width or height round.
        p->drawRect(QRectF(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2))).normalized());
    }
}

void QtSurface::circle(double cx, double cy, double radius, BgrColor colour)
{
    if (!drawable({cx, cy, radius}))
        return;
    if (QPainter* p = painterFor()) {
        usePen(*p, colour);
        useBrush(*p);
        p->drawEllipse(QPointF(px(cx), px(cy)), px(radius), px(radius));
    }
}

void QtSurface::arc(double cx, double cy, double radius, BgrColor colour, double startAngle,
                    double endAngle, double aspect)
{
    if (!drawable({cx, cy, radius}) || !std::isfinite(startAngle) || !std::isfinite(endAngle) ||
        !std::isfinite(aspect) || aspect <= 0)
        return;
    const double r = std::fabs(px(radius));
    // The radius is that of the longer axis: with 100 pixels, aspect 0.5 gives 100 across and 50
    // down, aspect 2 gives 50 across and 100 down.
    const double rx = aspect < 1 ? r : r / aspect;
    const double ry = aspect < 1 ? r * aspect : r;
    constexpr double turn = 2 * std::numbers::pi;
    // The sweep runs counter-clockwise from start to end, so a negative difference gets a full
    // turn added: from 270 to 90 degrees is -180, which becomes 180.
    double span = std::fmod(endAngle - startAngle, turn);
    if (span < 0)
        span += turn;
    auto sixteenths = [](double radians) {
        // QPainter takes angles in sixteenths of a degree, so half a turn is 2880.
        return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16));
    };
    if (QPainter* p = painterFor()) {
        usePen(*p, colour);
        p->drawArc(QRectF(px(cx) - rx, px(cy) - ry, 2 * rx, 2 * ry),
                   sixteenths(std::fmod(startAngle, turn)), sixteenths(span));
    }
}

// Draws the interior first and the outline over it, each by the direct route if its conditions
// hold and by QPainter if not. The two choices are independent, so all four combinations occur.
void QtSurface::polygon(std::span<const PixelPoint> points)
{
    if (points.empty())
        return;
    // Can be read before painterFor(), which may replace the image but keeps its ratio.
    const int scale = wholeScale();
    QVarLengthArray<QPoint, 32> shape;
    bool thin = state().drawWidth == 1 && scale > 0 &&
                (state().drawStyle == DrawStyles::Solid || state().drawStyle == DrawStyles::InsideSolid);
    for (const PixelPoint& point : points) {
        shape.append(QPoint(point.x, point.y));
        // One point at or past the limit sends the whole outline to QPainter.
        thin = thin && std::abs(point.x) < ThinLineLimit && std::abs(point.y) < ThinLineLimit;
    }
    QPainter* p = painterFor();
    if (!p)
        return;
    // Solid interiors are scan-converted straight into the image, pixel for pixel as QPainter
    // fills them, at a fraction of its cost per call.
    bool filled = false;
    if (state().fillStyle == FillStyles::Solid && scale > 0) {
        QVarLengthArray<QPoint, 32> device;
        for (const PixelPoint& point : points)
            device.append(QPoint(int(std::clamp<qint64>(qint64(point.x) * scale, INT_MIN, INT_MAX)),
                                 int(std::clamp<qint64>(qint64(point.y) * scale, INT_MIN, INT_MAX))));
        filled = fillSolidPolygon(image_, device.constData(), device.size(), toQColor(state().fillColor).rgb(),
                                  state().drawMode);
    }
    // An interior that is already filled must not be filled again by drawPolygon(): under XOR a
    // second fill would undo the first.
    if (filled)
        useNoBrush(*p);
    else
        useBrush(*p);
    if (!thin) {
        usePen(*p, state().foreColor);
        // With the interior done and a transparent pen there is nothing left to draw.
        if (!filled || state().drawStyle != DrawStyles::Transparent)
            p->drawPolygon(shape.constData(), int(shape.size()), Qt::OddEvenFill);
        return;
    }
    // Thin solid outlines are drawn edge by edge into the image, several times faster than
    // QPainter strokes them.
    if (!filled && brushStyleFor(state().fillStyle) != Qt::NoBrush) {
        // Without a pen QPainter paints only the interior here; the outline follows once, below.
        useNoPen(*p);
        p->drawPolygon(shape.constData(), int(shape.size()), Qt::OddEvenFill);
    }
    drawThinOutline(image_, shape.constData(), shape.size(), toQColor(state().foreColor).rgb(),
                    state().drawMode, scale);
}

void QtSurface::printText(double x, double y, const std::string& text)
{
    if (!drawable({x, y}) || text.empty())
        return;
    const SurfaceFont& f = state().font;
    QFont font(QString::fromStdString(f.name));
    // Qt needs a point size above 0, so zero, negative and non-finite sizes become 1.
    font.setPointSizeF(std::isfinite(f.pointSize) && f.pointSize > 0 ? f.pointSize : 1.0);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    // Smoothed glyph edges cannot be undone by a second XOR or inversion.
    if (state().drawMode != DrawModes::CopyPen)
        font.setStyleStrategy(QFont::NoAntialias);
    if (QPainter* p = painterFor()) {
        p->setFont(font);
        p->setPen(QPen(toQColor(state().foreColor)));
        // The text pen was set without usePen(), so the key is dropped and the next figure sets
        // its own pen again.
        penKey_.reset();
        // drawText() takes the baseline, while y is the top of the text, so the font's ascent is
        // added.
        p->drawText(QPointF(px(x), px(y) + p->fontMetrics().ascent()), QString::fromStdString(text));
    }
}

// Ends the painter before the hook runs, so that the hook finds a finished image.
void QtSurface::flushNow()
{
    finishPainting();
    if (hooks_.flush)
        hooks_.flush();
}

} // namespace tvo
