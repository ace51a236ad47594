/*
 * Times full repaints of 3000 polygons and 3000 lines on a 1920 × 1080 QtSurface, in copy and xor
 * mode and at device pixel ratios 1 and 2. The shapes are computed once, outside the timed loop.
 * Each pass then clears the surface and draws the shapes through the shared drawing primitives, so
 * the clearing is part of the measured time.
 */
#include "game/view/primitives/DrawPrimitives.h"
#include "platform/QtSurface.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace tvo {
namespace {

constexpr int Figures = 3000;
const QSize FullHd(1920, 1080);

// Eight-vertex shapes about the size of a space at the default zoom, spread over the screen.
std::vector<std::vector<PolyPoint>> spaceShapes()
{
    // The multipliers scatter neighbouring shapes while keeping the set identical from run to run.
    // Centres stay within 100 to 11099 across and 100 to 6099 down; shape 300 has cx = 100 + 11100
    // % 11000 = 200.
    std::vector<std::vector<PolyPoint>> shapes;
    for (int i = 0; i < Figures; ++i) {
        const int cx = 100 + (i * 37) % 11000, cy = 100 + (i * 53) % 6000;
        std::vector<PolyPoint> shape;
        for (int k = 0; k < 8; ++k) {
            const double a = k * 3.14159265358979 / 4;
            // The casts cut toward zero: k = 1 gives offsets 70 and 35 from 70.7 and 35.4.
            shape.push_back({cx + static_cast<int>(100 * std::cos(a)), cy + static_cast<int>(50 * std::sin(a))});
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

void drawTrack(Surface& surface, const std::vector<std::vector<PolyPoint>>& shapes, int drawMode)
{
    const ViewTransform view{0, 0, 2.5f};
    // All polygons come before the lines, so in copy mode no later polygon covers a line.
    for (const auto& shape : shapes)
        DrawPolygon(surface, view, shape, 0x000000, drawMode, DrawStyles::Solid, 0xC0C0C0, FillStyles::Solid);
    for (const auto& shape : shapes)
        DrawLine(surface, view, float(shape[0].X), float(shape[0].Y), float(shape[0].X + 200),
                 float(shape[0].Y + 30), 0xFFFFFF, drawMode, DrawStyles::Solid);
}

void fullRepaint(benchmark::State& state, int drawMode, qreal ratio)
{
    const auto shapes = spaceShapes();
    QtSurface surface(FullHd, ratio);
    for (auto _ : state) {
        // Without the clearing, an xor pass would combine with the pixels of the pass before it.
        surface.clear();
        drawTrack(surface, shapes, drawMode);
        benchmark::DoNotOptimize(surface.picture().constBits());
    }
    // Every shape yields one polygon and one line, hence 6000 items per iteration.
    state.SetItemsProcessed(state.iterations() * 2 * Figures);
}

void BM_CopyPolygonsAndLines(benchmark::State& state) { fullRepaint(state, DrawModes::CopyPen, 1.0); }
void BM_XorPolygonsAndLines(benchmark::State& state) { fullRepaint(state, DrawModes::XorPen, 1.0); }
void BM_CopyPolygonsAndLinesAtRatio2(benchmark::State& state) { fullRepaint(state, DrawModes::CopyPen, 2.0); }
void BM_XorPolygonsAndLinesAtRatio2(benchmark::State& state) { fullRepaint(state, DrawModes::XorPen, 2.0); }

BENCHMARK(BM_CopyPolygonsAndLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XorPolygonsAndLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyPolygonsAndLinesAtRatio2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XorPolygonsAndLinesAtRatio2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tvo
