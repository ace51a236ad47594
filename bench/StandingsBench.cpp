// The standings of a 20-car race filled into a shown offscreen 700 × 200 view, the events
// processed after each fill so the repaint is counted: a fill that changes the figures,
// and a fill that changes nothing (the track view refills before every repaint of its own).
#include "game/log/CurrStandFill.h"
#include "game/log/InfoGridLayout.h"
#include "platform/QtCellGrid.h"
#include "support/RaceBuilder.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>

namespace tvo {
namespace {

void application()
{
    static int argc = 1;
    static char name[] = "standings_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

// A race in its first lap with figures that differ from car to car; `turn` moves every car
// on, so that each fill changes the texts and the colours.
void advance(RaceState& race, int turn)
{
    for (int i = 0; i < race.carCount(); ++i) {
        Car& car = race.Cars[static_cast<std::size_t>(i)];
        car.Lap = 1;
        car.StartGrid = i + 1;
        car.LastRoundPos = (i + turn) % race.carCount();
        car.Pos = static_cast<float>(race.carCount() - i + turn);
        car.DisplaySpeed = 40.0f + static_cast<float>((i * 7 + turn) % 23);
        car.LapLength[1] = 10 + (i * 3 + turn) % 11;
        car.AvgSpeed[1] = 30.0f + static_cast<float>((i * 5 + turn) % 17) / 3.0f;
        car.SpacesPerRound = 4.0f + static_cast<float>((i + turn) % 9) / 4.0f;
        car.RoundsLed = i == 0 ? turn : 0;
        car.PossCollCaused = (i + turn) % 4;
    }
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct ShownStandings {
    RaceState race = test::RaceBuilder(20).laps(3).build();
    CellGrid grid;
    QtCellGrid view{grid};
    PaintCounter counter;

    ShownStandings()
    {
        view.resize(700, 200);
        view.show();
        formatCurrStandGrid(grid, race.carCount(), false);
        RefreshCurrStandGrid(grid, CurrStandOptions::allChecked());
        view.viewport()->installEventFilter(&counter);
        QApplication::processEvents();
    }
    void fill()
    {
        fillCurrStandGrid(grid, race, '.');
        QApplication::processEvents();
    }
};

void BM_FillChangingFigures(benchmark::State& state)
{
    application();
    ShownStandings shown;
    int turn = 0;
    for (auto _ : state) {
        advance(shown.race, ++turn);
        shown.fill();
    }
    state.counters["paints_per_fill"] =
        benchmark::Counter(shown.counter.paints, benchmark::Counter::kAvgIterations);
}

void BM_FillChangingNothing(benchmark::State& state)
{
    application();
    ShownStandings shown;
    advance(shown.race, 1);
    shown.fill();
    shown.counter.paints = 0;
    for (auto _ : state)
        shown.fill();
    state.counters["paints"] = shown.counter.paints;
}

BENCHMARK(BM_FillChangingFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillChangingNothing)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tvo
