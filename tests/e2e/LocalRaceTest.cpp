#include "GameKit.h"
#include "PlayerBot.h"

#include "game/files/GameLogRow.h"

#include <QAbstractItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace tvo {
namespace {

const int RaceTimeoutMs = qEnvironmentVariableIntValue("TVO_E2E_TIMEOUT_MS") > 0 ? qEnvironmentVariableIntValue("TVO_E2E_TIMEOUT_MS") : 240000;

// The three drivers in the order of their first rows in the standings the window shows.
QStringList standingsOrder(QWidget& window, const QStringList& drivers)
{
    QStringList order;
    auto* view = window.findChild<QTableView*>(QStringLiteral("CurrStandGrid"));
    if (!view) return order;
    const QAbstractItemModel* model = view->model();
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            for (const QString& driver : drivers)
                if (model->index(r, c).data().toString().compare(driver, Qt::CaseInsensitive) == 0 &&
                    !order.contains(driver))
                    order << driver;
    return order;
}

// The drivers named by the "Race Completion" rows of the log, in order.
QStringList completionOrder(Torvalo& window, const QStringList& drivers)
{
    QStringList order;
    for (const GameLogRow& row : window.logPort().rows())
        if (row.EntryType == GameLogEntryType::RaceCompletion)
            for (const QString& driver : drivers)
                if (QString::fromStdString(row.Text).startsWith(driver)) order << driver;
    return order;
}

TEST(LocalRace, ThreeDriversRaceOneLapFromTheToolbarToThePodium)
{
    test::GameKit kit(11);
    Torvalo& window = kit.window();
    test::PlayerBot bot(window, {});
    bot.startNewGame();
    EXPECT_TRUE(QTest::qWaitFor([&] { return bot.finished() || !bot.failure().isEmpty(); }, RaceTimeoutMs));
    ASSERT_TRUE(bot.finished() || !bot.failure().isEmpty()) << window.windowTitle().toStdString() << " at "
                                                             << window.engine().currentStep();
    ASSERT_EQ(bot.failure().toStdString(), "") << bot.messageTexts().join('\n').toStdString();
    ASSERT_TRUE(bot.finished());
    const QStringList podium = bot.podium();
    EXPECT_EQ(standingsOrder(window, podium), podium);
    // The finishers lead the podium in the order of their rows; the retired follow them.
    const QStringList finished = completionOrder(window, podium);
    EXPECT_EQ(finished, podium.mid(0, finished.size()));
    EXPECT_EQ(window.race().carCount(), 3);
}

} // namespace
} // namespace tvo
