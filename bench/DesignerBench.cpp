/*
 * Times the designer's repaint and its picking of a space, both on the benchmark track at a fixed
 * view. The repaint runs go through the real painter on an offscreen surface, filled or as a
 * wireframe. The plain fill gives them a yardstick: it works out its polygons before the clock
 * starts, so its loop holds nothing but drawing. The pick runs need no Qt application and search
 * the model with a view transform made from the same scene state.
 */
#include "designer/editor/SpaceBody.h"
#include "designer/editor/SpacePick.h"
#include "designer/editor/TrackPainter.h"
#include "platform/QtColor.h"
#include "platform/QtSurface.h"
#include "track/SpaceVertices.h"

#include "support/BenchmarkTrack.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

using namespace tvo;

constexpr int Width = 1920;
constexpr int Height = 1080;

QGuiApplication& app()
{
    // QGuiApplication keeps references to argc and argv, so all three must live as long as the
    // application does, hence the statics.
    static int argc = 1;
    static char name[] = "designer_bench";
    static char* argv[] = {name, nullptr};
    // The last argument 0 keeps a platform already set in the environment; the call must come
    // before the application is constructed, which reads it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Held by a pointer that is not deleted, so no Qt teardown runs among the static destructors
    // at exit.
    static QGuiApplication* instance = new QGuiApplication(argc, argv);
    return *instance;
}

// The benchmark track with three corners near the origin, the first current, and a primary space.
struct Scene {
    Scene()
    {
        model = test::benchmarkTrack();
        for (const float x : {-1500.0f, 0.0f, 1500.0f}) {
            Corner corner;
            corner.Name = "Corner";
            corner.Vtx[0] = {x, -600};
            // Comes after Vtx[0] is set and before push_back, because the model receives a copy of
            // the corner as it is then.
            calcCornerFlagPoints(corner);
            model.Corners.push_back(corner);
        }
        state.CurrCorner = 0;
        state.PrimarySpace = 2002;
        state.ViewZoom = 2.5f;
        // Half the surface in twips, which is 960 by 540 pixels.
        state.ViewX = Width * TwipsPerPixel / 2.0f;
        state.ViewY = Height * TwipsPerPixel / 2.0f;
        // Dereferenced unchecked, so the benchmark track must have a space 0 in lane 2. The
        // state's copies of its points, rotation and scale below must agree with the model's.
        const Space& current = *model.spaceAt(2, 0);
        state.CurrLane = 2;
        state.CurrSpacePts = current.Vtx;
        state.CurrRot = current.Rotation;
        state.CurrScale = current.Scale;
    }

    TrackModel model;
    EditorState state;
    ViewOptions options;
};

void repaint(benchmark::State& run, bool filled)
{
    app();
    Scene scene;
    // The wireframe run keeps the default options; a single switch makes the filled one.
    if (filled)
        scene.options.switchView();
    QtSurface surface(QSize(Width, Height));
    DesignView view(surface, scene.state);
    TrackPainter painter({view, scene.model, scene.state, scene.options});
    for (auto _ : run) {
        painter.RefreshView();
        // constBits() reads the pixels without the deep copy that bits() may make of a shared
        // image.
        benchmark::DoNotOptimize(surface.picture().constBits());
    }
}

void BM_RefreshViewFilled(benchmark::State& run) { repaint(run, true); }
void BM_RefreshViewWireframe(benchmark::State& run) { repaint(run, false); }
BENCHMARK(BM_RefreshViewFilled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshViewWireframe)->Unit(benchmark::kMillisecond);

struct Figure {
    QPolygon pixels;
    QColor outline;
    QColor fill;
};

// Converts track points to whole pixels: the view gives twips, so a screen position of 10 *
// TwipsPerPixel becomes pixel 10. The ring is left open, since drawPolygon joins the last point to
// the first.
QPolygon inPixels(const std::vector<PolyPoint>& points, const ViewTransform& view)
{
    QPolygon polygon;
    for (const PolyPoint& p : points)
        polygon << QPoint(roundToInt(view.screenX(static_cast<float>(p.X)) / TwipsPerPixel),
                          roundToInt(view.screenY(static_cast<float>(p.Y)) / TwipsPerPixel));
    return polygon;
}

// The same background polygons and filled space bodies, filled straight with QPainter.
void BM_PlainQPainterFill(benchmark::State& run)
{
    app();
    Scene scene;
    const ViewTransform view{scene.state.ViewX, scene.state.ViewY, scene.state.ViewZoom};
    std::vector<Figure> figures;
    // Background polygons go in first so that the spaces are drawn over them. Color[0] is the
    // outline and Color[1] the fill, and those above the current detail level are left out.
    for (const BackgroundPolygon& polygon : scene.model.BackgroundPolygons)
        if (polygon.Detail <= scene.options.detailLevel())
            figures.push_back({inPixels(polygon.Vtxs, view), toQColor(static_cast<BgrColor>(polygon.Color[0])),
                               toQColor(static_cast<BgrColor>(polygon.Color[1]))});
    for (std::size_t lane = 0; lane < scene.model.Lanes.size(); ++lane)
        for (std::size_t space = 0; space < scene.model.Lanes[lane].Spaces.size(); ++space) {
            const Space& s = scene.model.Lanes[lane].Spaces[space];
            figures.push_back({inPixels(spaceBodyPolygon(scene.model.Lanes[lane], static_cast<int>(space)), view),
                               Qt::black, toQColor(spaceFillColour(s.Symbol))});
        }
    QImage image(Width, Height, QImage::Format_RGB32);
    for (auto _ : run) {
        // Covers the previous iteration's picture, so every iteration draws the same full frame.
        image.fill(toQColor(static_cast<BgrColor>(scene.model.TrackBackColor)));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (const Figure& figure : figures) {
            painter.setPen(figure.outline);
            painter.setBrush(figure.fill);
            painter.drawPolygon(figure.pixels, Qt::OddEvenFill);
        }
        // Ends painting before the pixels are read, and while the image is still free of a second
        // painter.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlainQPainterFill)->Unit(benchmark::kMillisecond);

// The press pick over every space: a hit on the last space of the last lane, and a miss
// beside the track that tests every space.
void pick(benchmark::State& run, bool hit)
{
    const Scene scene;
    const ViewTransform view{scene.state.ViewX, scene.state.ViewY, scene.state.ViewZoom};
    const Space& last = scene.model.Lanes.back().Spaces.back();
    // A hit aims at the first vertex of the last space, mapped to screen coordinates because
    // pickSpace is given the view as well; a miss lies a million units to the left and above.
    const float x = hit ? view.screenX(last.Vtx[0].X) : -1e6f;
    const float y = hit ? view.screenY(last.Vtx[0].Y) : -1e6f;
    for (auto _ : run)
        benchmark::DoNotOptimize(pickSpace(scene.model, view, x, y));
}

void BM_PickLastSpace(benchmark::State& run) { pick(run, true); }
void BM_PickMiss(benchmark::State& run) { pick(run, false); }
BENCHMARK(BM_PickLastSpace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickMiss)->Unit(benchmark::kMicrosecond);

} // namespace
