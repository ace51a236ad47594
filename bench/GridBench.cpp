// Appending game log rows one by one: into the bare model, and into a shown view with
// and without the screen being painted after every row.
#include "platform/QtCellGrid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include <string>

namespace tvo {
namespace {

constexpr int LogRows = 5000;

// Made once and never destroyed: Qt's own statics may be gone when static objects are.
void application()
{
    static int argc = 1;
    static char name[] = "grid_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

// One log row as the game writes it: a picture and a text, the last rows kept in view.
void appendRow(CellGrid& grid, int i)
{
    grid.beginUpdate();
    const int row = grid.addRow();
    grid.setPicture(row, 0, 1 + i % 4);
    grid.setText(row, 1, "     Row " + std::to_string(i) + " of the game log");
    grid.setForeColor(row, 1, i % 3 == 0 ? 0x0000FF : 0);
    if (i % 5 == 0)
        grid.setRowHeight(row, 0);
    if (grid.rows() > 7)
        grid.setTopRow(grid.rows() - 7);
    grid.endUpdate();
}

void BM_AppendToModel(benchmark::State& state)
{
    for (auto _ : state) {
        CellGrid grid(0, 2);
        for (int i = 0; i < LogRows; ++i)
            appendRow(grid, i);
        benchmark::DoNotOptimize(grid.rows());
    }
}

void appendToShownView(benchmark::State& state, bool paintEveryRow)
{
    application();
    QPixmap picture(14, 14);
    picture.fill(Qt::red);
    for (auto _ : state) {
        CellGrid grid(0, 2);
        grid.setColWidth(0, 20);
        grid.setColWidth(1, 260);
        QtCellGrid view(grid);
        view.setPictureSource([&](int) { return picture; });
        view.resize(300, 140);
        view.show();
        QApplication::processEvents();
        for (int i = 0; i < LogRows; ++i) {
            appendRow(grid, i);
            if (paintEveryRow)
                QApplication::processEvents();
        }
        QApplication::processEvents();
        benchmark::DoNotOptimize(view.shownTopRow());
    }
}

void BM_AppendToShownView(benchmark::State& state) { appendToShownView(state, false); }
void BM_AppendToShownViewPaintingEachRow(benchmark::State& state) { appendToShownView(state, true); }

BENCHMARK(BM_AppendToModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendToShownView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendToShownViewPaintingEachRow)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tvo
