/*
 * Times repaints of a loaded fixture game at 1920 × 1080 and sets them beside a bare QPainter
 * drawing the same polygons. MoveWaitGame joins the engine kit, the view port and a TrackView over
 * a given surface; the timing functions then loop over RefreshView or DrawTrackOutline, with the
 * setup outside the loop. The baseline runs one repaint into a RecordingSurface, turns the
 * recorded polygons into Qt figures and times their replay into an image. The application object
 * has to exist before the surface and the game are made.
 */
#include "game/files/GameOptions.h"
#include "game/view/GearIcons.h"
#include "game/view/TrackView.h"
#include "platform/QtColor.h"
#include "platform/QtSurface.h"
#include "platform/RecordingSurface.h"
#include "support/FixtureGame.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include "support/ForwardingTrackView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace tvo {
namespace {

const QSize FullHd(1920, 1080);

// Made once and never destroyed: Qt's own statics may be gone when static objects are.
void application()
{
    // Static because the application object keeps referring to argc and argv for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "trackview_bench";
    static char* argv[] = {name, nullptr};
    // Qt reads the platform name while the application is constructed, so it is set before that. A
    // value already in the environment wins; otherwise the run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

// The window's side of the view port: the painting requests go to the track view, the gear
// icons to their painter.
class BenchView final : public test::ForwardingTrackView {
public:
    // Set by MoveWaitGame before the game is opened, since drawing the icons reads the engine's
    // controls.
    const RaceEngine* engine = nullptr;

    void DrawLaneDieIcons(int location) override
    {
        const TrackScene scene = view->scene();
        // The qualification is needed: inside this method the plain name finds the method itself,
        // not the free function.
        tvo::DrawLaneDieIcons(scene.surface, scene.view, scene.race, engine->controls().GearAllowed, location);
    }
};

// WholeTrack fits the bounds of the space centres to the surface; DefaultZoom puts the current
// car's space in the middle at the viewport's default zoom.
enum class Framing { WholeTrack, DefaultZoom };

// The "MOVE WAIT" fixture game on a track view over `surface`.
struct MoveWaitGame {
    MoveWaitGame(Surface& surface, Framing framing)
    {
        // The port is handed to the kit first but has no target yet. Its view and engine pointers
        // are filled in once the TrackView exists and before the game opens, so requests made
        // while opening have somewhere to go.
        kit.useView(port);
        view = std::make_unique<TrackView>(*kit.engine, surface, kit.timers, options);
        port.view = view.get();
        port.engine = kit.engine.get();
        kit.options.AutoCenterChk = false;
        if (test::openFixtureGame(kit, "round3-move-wait.tvo") != GameFileOpenResult::Opened)
            throw std::runtime_error("the fixture game did not open");
        // Framing follows the opening because it reads the track, the cars and the current car of
        // the loaded game.
        frame(surface, framing);
        view->applyBackColor();
    }

    void frame(const Surface& surface, Framing framing)
    {
        Viewport& viewport = view->viewport();
        if (framing == Framing::WholeTrack) {
            const ViewTransform whole = test::wholeTrackView(test::spaceCentreBounds(kit.race.Track),
                                                             surface.widthTwips(), surface.heightTwips());
            viewport.setZoom(whole.zoom);
            viewport.ViewOriginX = whole.originX;
            viewport.ViewOriginY = whole.originY;
        } else {
            const Space* s = kit.race.Track.spaceAt(kit.race.Cars.at(std::size_t(kit.race.CurrCar)).Location);
            viewport.setZoom(Viewport::DefaultZoom);
            // The origin is chosen so that vertex 0 lands in the middle. With a width of 28800, a
            // vertex at 1000 and a zoom of 2, the origin is 14400 - 2000 = 12400, and 12400 + 1000
            // * 2 is 14400 again.
            viewport.ViewOriginX = float(surface.widthTwips() / 2.0 - s->Vtx[0].X * Viewport::DefaultZoom);
            viewport.ViewOriginY = float(surface.heightTwips() / 2.0 - s->Vtx[0].Y * Viewport::DefaultZoom);
        }
    }

    // The order of these members matters: the view refers to the kit and the options, and being
    // declared last it is destroyed first. The surface belongs to the caller and must outlive the
    // whole struct.
    test::EngineKit kit;
    GameOptions options;
    BenchView port;
    std::unique_ptr<TrackView> view;
};

void refreshView(benchmark::State& state, Framing framing, qreal ratio)
{
    application();
    QtSurface surface(FullHd, ratio);
    MoveWaitGame game(surface, framing);
    for (auto _ : state) {
        game.view->RefreshView(0);
        benchmark::DoNotOptimize(surface.picture().constBits());
    }
}

void trackOutline(benchmark::State& state, qreal ratio)
{
    application();
    QtSurface surface(FullHd, ratio);
    MoveWaitGame game(surface, Framing::WholeTrack);
    for (auto _ : state) {
        game.view->DrawTrackOutline();
        benchmark::DoNotOptimize(surface.picture().constBits());
    }
}

QBrush baselineBrush(const SurfaceState& s)
{
    // Only Transparent and Cross are told apart; any other fill style becomes a solid brush.
    if (s.fillStyle == FillStyles::Transparent)
        return Qt::NoBrush;
    return QBrush(toQColor(s.fillColor), s.fillStyle == FillStyles::Cross ? Qt::CrossPattern : Qt::SolidPattern);
}

// The polygons of the same repaint, replayed by one plain aliased QPainter.
void qpainterBaseline(benchmark::State& state, Framing framing, qreal ratio)
{
    application();
    // The recording is made at the logical size whatever the ratio is; the ratio enters only
    // through the image below.
    RecordingSurface recording(FullHd.width() * TwipsPerPixel, FullHd.height() * TwipsPerPixel);
    MoveWaitGame game(recording, framing);
    game.view->RefreshView(0);
    struct Figure {
        QPolygon polygon;
        QPen pen;
        QBrush brush;
    };
    std::vector<Figure> figures;
    for (const SurfaceCall& call : recording.calls()) {
        // Lines, texts and other recorded calls are dropped, so the baseline does less than the
        // repaint it is compared with.
        if (call.kind != SurfaceCall::Kind::Polygon)
            continue;
        QPolygon polygon;
        for (const PixelPoint& p : call.points)
            polygon << QPoint(p.x, p.y);
        QPen pen(toQColor(call.state.foreColor));
        // A cosmetic pen keeps its width in device pixels, so outlines do not double at ratio 2.
        pen.setCosmetic(true);
        figures.push_back({polygon, pen, baselineBrush(call.state)});
    }
    QImage image(FullHd * ratio, QImage::Format_RGB32);
    // At ratio 2 the image has 3840 × 2160 pixels, and the painter maps a logical x of 100 to
    // device pixel 200, so the recorded points serve both ratios unchanged.
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        image.fill(toQColor(game.view->viewBackColor()));
        // The painter is made and ended within each pass, so its setup is part of the measured
        // time.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (const Figure& f : figures) {
            painter.setPen(f.pen);
            painter.setBrush(f.brush);
            painter.drawPolygon(f.polygon, Qt::OddEvenFill);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["polygons"] = double(figures.size());
}

void BM_RefreshViewWholeTrack(benchmark::State& s) { refreshView(s, Framing::WholeTrack, 1.0); }
void BM_RefreshViewWholeTrackAtRatio2(benchmark::State& s) { refreshView(s, Framing::WholeTrack, 2.0); }
void BM_RefreshViewDefaultZoom(benchmark::State& s) { refreshView(s, Framing::DefaultZoom, 1.0); }
void BM_RefreshViewDefaultZoomAtRatio2(benchmark::State& s) { refreshView(s, Framing::DefaultZoom, 2.0); }
void BM_QPainterBaselineWholeTrack(benchmark::State& s) { qpainterBaseline(s, Framing::WholeTrack, 1.0); }
void BM_QPainterBaselineWholeTrackAtRatio2(benchmark::State& s) { qpainterBaseline(s, Framing::WholeTrack, 2.0); }
void BM_QPainterBaselineDefaultZoom(benchmark::State& s) { qpainterBaseline(s, Framing::DefaultZoom, 1.0); }
void BM_QPainterBaselineDefaultZoomAtRatio2(benchmark::State& s) { qpainterBaseline(s, Framing::DefaultZoom, 2.0); }
void BM_DrawTrackOutline(benchmark::State& s) { trackOutline(s, 1.0); }
void BM_DrawTrackOutlineAtRatio2(benchmark::State& s) { trackOutline(s, 2.0); }

// Each RefreshView benchmark is followed by the baseline of the same framing and ratio, so the two
// results appear next to each other.
BENCHMARK(BM_RefreshViewWholeTrack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterBaselineWholeTrack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshViewWholeTrackAtRatio2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterBaselineWholeTrackAtRatio2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshViewDefaultZoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterBaselineDefaultZoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshViewDefaultZoomAtRatio2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterBaselineDefaultZoomAtRatio2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawTrackOutline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawTrackOutlineAtRatio2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tvo
