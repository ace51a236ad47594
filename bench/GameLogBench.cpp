// The game log of a whole 20-car, 3-lap race shown in an offscreen 600 × 140 view: every
// row written one by one, each finished round folded and unfolded by a click on its
// header, and the walks over the whole log; the events are processed after each action,
// so the view's work is counted. The view repaints at most once per 16 ms, as the window's
// does: the rows come as one burst, while each click and walk starts from a settled view
// and so repaints at once.
#include "game/log/GameLogGrid.h"
#include "game/log/GameLogText.h"
#include "pictures/Pictures.h"
#include "platform/QtCellGrid.h"
#include "support/RaceDriver.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyle>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace tvo {
namespace {

// Made once and never destroyed: Qt's own statics may be gone when static objects are.
void application()
{
    static int argc = 1;
    static char name[] = "gamelog_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

const std::vector<GameLogRow>& raceRows()
{
    static const std::vector<GameLogRow> rows = [] {
        std::vector<GameLogRow> all;
        test::RaceSetup setup;
        setup.track = "Millbrook Park.trk";
        setup.cars = 20;
        setup.laps = 3;
        setup.seed = 11;
        setup.preRaceLog = true;
        setup.rowSink = [&all](const GameLogRow& row) { all.push_back(row); };
        test::playRace(setup);
        return all;
    }();
    return rows;
}

constexpr int RepaintInterval = 16;

// Lets the view's repaint interval run out, so the next action repaints at once.
void settle()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(RepaintInterval + 2));
    QApplication::processEvents();
}

// The log in its view, as the window holds it; the round follows the headers written.
struct ShownLog {
    CellGrid grid;
    int round = 0;
    GameLogGrid log{grid, {[] { return GameLogFilter{}; }, [this] { return round; }, [] {}, [] {}}};
    QtCellGrid view{grid};

    ShownLog()
    {
        view.setPictureSource([this](int n) { return gameLogImage(n, view.devicePixelRatioF()); });
        view.resize(600, 140);
        view.setRepaintInterval(RepaintInterval);
        log.formatGameLogGrid(600, view.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        log.clearToOneRow();
        view.show();
        QApplication::processEvents();
    }

    // As the engine writes: a new round's header, then the earlier rounds folded.
    void write(const GameLogRow& row)
    {
        log.WriteToGameLog(row);
        if (row.EntryType == GameLogEntryType::RoundHeader && row.Text != gamelog::PreRaceHeader) {
            round = std::stoi(row.Text.substr(6));
            log.CollapsePrevRounds();
        }
        QApplication::processEvents();
    }
    void writeAll()
    {
        for (const GameLogRow& row : raceRows())
            write(row);
    }
    std::vector<int> finishedHeaders() const
    {
        std::vector<int> headers;
        for (int r = 0; r < grid.rows(); ++r)
            if (gamelog::isRoundHeader(grid.text(r, 1)) && grid.text(r, 1) != gamelog::roundHeaderText(round))
                headers.push_back(r);
        return headers;
    }
};

void BM_WriteEveryRow(benchmark::State& state)
{
    application();
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownLog>();
        state.ResumeTiming();
        shown->writeAll();
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(raceRows().size());
}

void BM_FoldAndUnfoldEachFinishedRound(benchmark::State& state)
{
    application();
    ShownLog shown;
    shown.writeAll();
    const std::vector<int> headers = shown.finishedHeaders();
    double slowest = 0;
    for (auto _ : state)
        for (int header : headers)
            for (int twice = 0; twice < 2; ++twice) {
                state.PauseTiming();
                settle();
                state.ResumeTiming();
                const auto start = std::chrono::steady_clock::now();
                shown.grid.mouseDown(MouseButton::Left, header, 1);
                shown.grid.mouseUp(MouseButton::Left);
                QApplication::processEvents();
                const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
                slowest = std::max(slowest, took.count());
            }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(headers.size()) * 2);
    state.counters["clicks"] = static_cast<double>(headers.size() * 2);
    state.counters["slowest_ms"] = slowest;
}

// Each walk is timed from the state the opposite walk leaves, so it changes every row
// it may change.
using Walk = void (GameLogGrid::*)();
void walk(benchmark::State& state, Walk operation, Walk opposite)
{
    application();
    ShownLog shown;
    shown.writeAll();
    for (auto _ : state) {
        state.PauseTiming();
        (shown.log.*opposite)();
        QApplication::processEvents();
        settle();
        state.ResumeTiming();
        (shown.log.*operation)();
        QApplication::processEvents();
    }
    state.counters["rows"] = static_cast<double>(shown.grid.rows());
}

void BM_ExpandAllRounds(benchmark::State& state)
{
    walk(state, &GameLogGrid::ExpandAllRounds, &GameLogGrid::CollapsePrevRounds);
}
void BM_CollapsePrevRounds(benchmark::State& state)
{
    walk(state, &GameLogGrid::CollapsePrevRounds, &GameLogGrid::ExpandAllRounds);
}
void BM_RefreshGameLogGrid(benchmark::State& state)
{
    walk(state, &GameLogGrid::RefreshGameLogGrid, &GameLogGrid::ExpandAllRounds);
}

BENCHMARK(BM_WriteEveryRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FoldAndUnfoldEachFinishedRound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandAllRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollapsePrevRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshGameLogGrid)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tvo
