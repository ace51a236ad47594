/*
 * Drives the main window, shown from a saved race, and checks what the current driver's card lets
 * the player see and do. A kit opens the fixture game and finds widgets by name, so the tests
 * click pictures as a player would and then compare both the widgets and the engine state behind
 * them. The die's timer is fired by hand, which lets a test stop in the middle of a roll or run it
 * to its end. The cases cover the gear choice, a roll broken off by closing the window and the
 * change to the move frame.
 */
#include "ShellTestKit.h"

#include "game/view/QtBigDie.h"
#include "game/view/QtDriverCard.h"
#include "pictures/Pictures.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace tvo::test {
namespace {

// The fixture race waits for the current car's gear roll in round 3.
struct GearWaitWindow : ShellKit {
    GearWaitWindow()
    {
        // The game is loaded before the window is shown, and the wait for exposure comes last,
        // because isVisible is false for any child of a window that is still hidden.
        window().startUp(fixtureGame("round3-roll-gear-wait.tvo"));
        window().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }
    template <typename W = QLabel>
    W* part(const char* name)
    {
        // The search goes through all descendants and matches the type as well as the name, so a
        // frame has to be asked for as W; the default finds labels.
        W* found = window().findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The temporary Latin-1 bytes live until the end of the full expression, which is long enough
    // for the lookup inside part.
    QLabel* gear(int g) { return part(QStringLiteral("GearImage%1").arg(g).toLatin1().constData()); }
    bool framed(int g) { return part<QFrame>(QStringLiteral("GearFrame%1").arg(g).toLatin1().constData())->isVisible(); }
};

TEST(DriverCardWindow, TheCardOfTheCurrentCarWithItsDieAndAGearChoice)
{
    GearWaitWindow kit;
    Torvalo& w = kit.window();
    ASSERT_EQ(w.engine().currentStep(), "ROLL GEAR WAIT");
    // The car comes into the turn in fourth gear, so that it may drop two.
    Car& car = w.race().Cars[static_cast<std::size_t>(w.race().CurrCar)];
    const int gear = 4;
    car.Gear = gear;
    w.race().Snapshot.Gear = gear;
    // The gear was written straight into the race, so card and controls are drawn again to take it
    // up.
    w.engine().ShowCar(w.race().CurrCar);
    w.showTurnControls();
    EXPECT_EQ(kit.part("DriverNameLbl")->text().toStdString(), car.DriverName);
    EXPECT_EQ(kit.part("TeamNameLbl")->text().toStdString(), car.TeamName);
    EXPECT_TRUE(kit.framed(gear));
    EXPECT_TRUE(kit.part<QtBigDie>("BigDieFrm")->isVisible());
    // The die pictures sit one above the gear: gear 4 shows picture 5, and after the drop to gear
    // 2 below picture 3, which is gear - 1.
    EXPECT_EQ(kit.part("BigDieImage")->pixmap().toImage(), dieImage(gear + 1).toImage());

    QTest::mouseClick(kit.gear(gear - 2), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(kit.framed(gear - 2));
    EXPECT_FALSE(kit.framed(gear));
    EXPECT_EQ(kit.part("BigDieImage")->pixmap().toImage(), dieImage(gear - 1).toImage());
    // The fuel pictures count from 0, so the last one for Fuel points is Fuel - 1. The car is held
    // by reference, so Fuel is read after the click.
    const std::string highestFuel = "FuelPic" + std::to_string(car.Fuel - 1);
    EXPECT_EQ(kit.part(highestFuel.c_str())->pixmap().toImage(), driverCardImage(6).toImage());

    // Another car's card withdraws the die; the current car's brings it back.
    const int other = (w.race().CurrCar + 1) % w.race().carCount();
    // The modulo wraps from the last car to car 0, so this is another car wherever the current one
    // stands in the list.
    w.engine().ShowCar(other);
    w.showTurnControls();
    EXPECT_FALSE(kit.part<QtBigDie>("BigDieFrm")->isVisible());
    EXPECT_EQ(kit.part("DriverNameLbl")->text().toStdString(), w.race().Cars[static_cast<std::size_t>(other)].DriverName);
    w.engine().ShowCar(w.race().CurrCar);
    w.showTurnControls();
    EXPECT_TRUE(kit.part<QtBigDie>("BigDieFrm")->isVisible());
}

TEST(DriverCardWindow, TheDieRollsOnItsTimerAndClosingTheWindowEndsTheRollUnrecorded)
{
    GearWaitWindow kit;
    Torvalo& w = kit.window();
    // A copy, so that it still holds the steps from before the click when the log is compared at
    // the end.
    const std::vector<std::string> before = w.race().GameLog.steps(w.race().CurrRound);
    QTest::mouseClick(kit.part("BigDieImage"), Qt::LeftButton, {}, QPoint(40, 40));
    ASSERT_TRUE(w.engine().isRolling());
    EXPECT_TRUE(w.engine().isRunningStep()) << "mail and a new game wait for the roll";
    kit.timers.fire("DieRollTmr");
    EXPECT_TRUE(kit.part("DieRollLbl")->isVisible());
    const int face = kit.part("DieRollLbl")->text().toInt();
    const std::vector<int>& faces = w.race().RaceClass.die(w.engine().controls().CurrentDie).Faces;
    EXPECT_NE(std::find(faces.begin(), faces.end(), face), faces.end()) << "a face of the die on the image";

    // Marked as saved first, so that the close meets no unsaved changes.
    w.setUnsaved(false);
    w.close();
    EXPECT_FALSE(w.engine().isRolling());
    EXPECT_FALSE(kit.timers.isRunning("DieRollTmr"));
    EXPECT_EQ(w.race().GameLog.steps(w.race().CurrRound), before);
}

TEST(DriverCardWindow, AfterTheRollTheMoveFrameTakesOver)
{
    GearWaitWindow kit;
    Torvalo& w = kit.window();
    QTest::mouseClick(kit.part("BigDieImage"), Qt::LeftButton, {}, QPoint(40, 40));
    // The roll stops its own timer when it is done, so the loop needs no knowledge of how many
    // ticks a roll takes.
    while (kit.timers.isRunning("DieRollTmr"))
        kit.timers.fire("DieRollTmr");
    EXPECT_EQ(w.engine().currentStep(), "MOVE WAIT");
    EXPECT_TRUE(kit.part<QWidget>("MoveFrm")->isVisible());
    EXPECT_TRUE(kit.part("DieRollLbl")->isVisible());
    // No space has been moved yet, so the whole roll is still left to move.
    EXPECT_EQ(kit.part("DieRollLbl")->text().toInt(), w.engine().controls().RemainingMove);
}

} // namespace
} // namespace tvo::test
