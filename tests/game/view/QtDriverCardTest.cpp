/*
 * Tests the driver card and the big die as they follow a running engine, by clicking their labels
 * and comparing the pictures, texts and places they show. State reaches the widgets in two ways:
 * the engine calls CardView, which redraws the card or shows a die face, and mirror() copies the
 * engine's controls into both widgets. Clicks lead to mirror() through the engineCalled signals,
 * whereas a test that calls the engine directly runs mirror() itself when it needs those controls
 * shown. Rolls are scripted beforehand, so each result is known.
 */
#include "game/view/QtBigDie.h"
#include "game/view/QtClickLabel.h"
#include "game/view/QtDriverCard.h"

#include "pictures/Pictures.h"
#include "platform/QtColor.h"
#include "platform/QtTestApp.h"
#include "support/ClassBuilder.h"
#include "support/EngineKit.h"
#include "support/FixturePaths.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

#include "support/QuietPorts.h"

#include <gtest/gtest.h>

namespace tvo::test {
namespace {

// The window half of the engine's card and die requests, as the game window forwards them.
class CardView : public QuietTrackView {
public:
    // Both requests redraw the card from the car's present state, which also wipes a previewed
    // cost.
    void ShowCar(int car) override { card->refresh(car); }
    void RefreshDriverCard(int car) override { card->refresh(car); }
    void ShowDieFrame(int die, int value) override { die_->showFace(die, value); }

    // Null until CardKit's constructor fills them in, and used without a check, so the engine must
    // not ask for a card or a die face before then.
    QtDriverCard* card = nullptr;
    QtBigDie* die_ = nullptr;
};

// First base of CardKit, so the application exists before the window and the widgets on it.
struct WithApp {
    WithApp() { qtTestApp(); }
};

// Car 0 in fourth gear waits for its gear roll in round 2 with over-revving and the default
// rules; the card and the die sit on a window and follow every engine call.
struct CardKit : WithApp, CardView, EngineKit {
    // CardView comes before EngineKit among the bases, so it is already built when its address is
    // handed over as the engine's view.
    CardKit() : EngineKit(static_cast<CardView*>(this))
    {
        options.StandardInfoComments = true;
        race.Rules.set(RuleKey::OverRevving, 1);
        window.resize(520, 300);
        // The card and the die are made before cars are added and steps run, since those may call
        // back into CardView.
        CardView::card = new QtDriverCard(*engine, &window);
        CardView::card->move(0, 150);
        die_ = new QtBigDie(*engine, &window);
        die_->move(410, 10);
        // A click on one widget can change what the other shows, such as a gear click changing the
        // die, so both signals refresh both. Naming the window as context ends the connections
        // with it.
        QObject::connect(CardView::card, &QtDriverCard::engineCalled, &window, [this] { mirror(); });
        QObject::connect(die_, &QtBigDie::engineCalled, &window, [this] { mirror(); });
        addCars(3);
        race.Cars[0].Gear = 4;
        // A light and a dark colour, to get black text on the team's box and white text on the
        // driver's.
        race.Cars[1].Color = {0x00FFFF, 0x402010};
        step("ROUN");
        step("ROUN");
        step("DRVR 0");
        step("ROLL GEAR WAIT");
        // The steps above were run directly on the engine and raised no signal, so the widgets are
        // brought up to date by hand.
        mirror();
        window.show();
        // isVisible() is true only when the parents are shown as well, so the visibility checks
        // need the window up.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void mirror()
    {
        CardView::card->mirror(engine->controls());
        die_->mirror(engine->controls());
    }
    template <typename W = QLabel>
    W* part(const QString& name) const
    {
        // Searches the whole tree below the window by object name, so a part is found whether it
        // sits on the card or on the die.
        W* found = window.findChild<W*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton)
    {
        // The point (5, 5) lies inside even the 20 x 20 wear pictures.
        QTest::mouseClick(part(name), button, {}, QPoint(5, 5));
    }
    // True when the label shows exactly that picture.
    bool shows(const QString& name, const QPixmap& picture) const
    {
        // Compares pixels, as QPixmap has no equality of its own.
        return part(name)->pixmap().toImage() == picture.toImage();
    }

    QWidget window;
};

TEST(QtDriverCard, EveryControlStandsAtItsPlaceWithItsToolTip)
{
    CardKit kit;
    EXPECT_EQ(kit.CardView::card->objectName(), "DriverCardFrm");
    EXPECT_EQ(kit.CardView::card->size(), QSize(405, 137));
    EXPECT_EQ(kit.CardView::card->frameShape(), QFrame::NoFrame);
    struct Case {
        const char* name;
        QRect place;
        const char* tip;
    };
    // The wear pictures stand 20 apart. On the left, picture 8 ends its first row at 8 * 20 = 160;
    // the second row starts 10 further in and 4 lower, so picture 9 is at x 30 and picture 14 at
    // 10 + 6 * 20 = 130. The right-hand groups run the other way from x 384: picture 9 is at 384 -
    // 30 = 354 and picture 14 at 384 - 130 = 254.
    const Case cases[] = {
        {"GearImage1", {4, 4, 24, 24}, "1st Gear, 1-2"},
        {"GearImage6", {262, 4, 24, 24}, "6th Gear, 21-30"},
        {"TireTypeImage1", {312, 6, 37, 20}, "Hard Tires Selected"},
        {"TireTypeImage2", {325, 6, 23, 20}, "Soft Tires Selected"},
        {"TireTypeImage3", {320, 6, 27, 20}, "Wet Tires Selected"},
        {"RepairPic0", {364, 6, 20, 20}, "Repair Point"},
        {"RepairPic1", {384, 6, 20, 20}, "Repair Point"},
        {"TeamImage", {0, 36, 32, 24}, "Team Logo"},
        {"TeamColorBox", {32, 36, 193, 25}, ""},
        {"TeamNameLbl", {36, 42, 184, 13}, "Team Name"},
        {"DriverImage", {224, 36, 32, 24}, "Driver's Picture"},
        {"DriverColorBox", {256, 36, 149, 25}, ""},
        {"DriverNameLbl", {260, 42, 141, 13}, "Driver's name"},
        {"TirePic0", {0, 64, 20, 20}, "Spin Out!"},
        {"TirePic8", {160, 64, 20, 20}, "Tire Wear Point"},
        {"TirePic9", {30, 68, 20, 20}, "Tire Wear Point"},
        {"BrakePic3", {60, 88, 20, 20}, "Brake Wear Point (Click to use)"},
        {"FuelPic14", {130, 116, 20, 20}, "Fuel Wear Point"},
        {"StopPic0", {192, 64, 20, 20}, "When lit, driver has 1 stop remaining"},
        {"StopPic2", {192, 112, 20, 20}, "When lit, driver has 3 stops remaining"},
        {"BodyworkPic0", {384, 64, 20, 20}, "Crash!"},
        {"BodyworkPic1", {364, 64, 20, 20}, "Bodywork Wear Point"},
        {"EnginePic0", {384, 88, 20, 20}, "Engine Failure!"},
        {"EnginePic9", {354, 92, 20, 20}, "Engine Wear Point"},
        {"RoadHoldPic0", {384, 112, 20, 20}, "Crash!"},
        {"RoadHoldPic14", {254, 116, 20, 20}, "Road Holding Wear Point"},
    };
    for (const Case& c : cases) {
        const QLabel* label = kit.part(c.name);
        EXPECT_EQ(label->geometry(), c.place) << c.name;
        EXPECT_EQ(label->toolTip().toStdString(), c.tip) << c.name;
    }
    const QFrame* frame = kit.part<QFrame>("GearFrame3");
    // The frame starts 2 pixels above the 24-pixel gear pictures and is 28 high, leaving a rim of
    // 2 above and below.
    EXPECT_EQ(frame->geometry(), QRect(104, 2, 28, 28));
    EXPECT_TRUE(kit.part("TeamNameLbl")->wordWrap());
    EXPECT_TRUE(kit.part("TeamNameLbl")->font().bold());
    EXPECT_EQ(kit.part("DriverNameLbl")->font().pixelSize(), 11);

    // The class's own gear tool tips replace the default ones.
    const RaceClass short3 = ClassBuilder().faces(3, {3, 4, 5, 5, 6, 6, 7, 9}).build();
    kit.CardView::card->setGearToolTips(short3);
    // The range runs from the lowest to the highest face, 3 to 9; the repeated faces between do
    // not matter.
    EXPECT_EQ(kit.part("GearImage3")->toolTip(), "3rd Gear, 3-9");
}

TEST(QtDriverCard, ShowsTheCurrentCarWithItsGearsAndTheDie)
{
    CardKit kit;
    EXPECT_EQ(kit.part("TeamNameLbl")->text(), "Team 0");
    EXPECT_EQ(kit.part("DriverNameLbl")->text(), "Driver 0");
    EXPECT_EQ(kit.part("TeamColorBox")->palette().color(QPalette::Window), toQColor(0x0000FF));
    EXPECT_TRUE(kit.shows("TeamImage", missingImage(1))) << "no pictures given: the stock ones";
    EXPECT_TRUE(kit.shows("DriverImage", missingImage(2)));
    // Over-revving from fourth gear with every point: gears 1 to 5, the frame on fourth.
    for (int g = 1; g <= 6; ++g)
        EXPECT_TRUE(kit.shows(QStringLiteral("GearImage%1").arg(g), dieIcon(g <= 5 ? g : g + 6))) << g;
    // Exactly one frame may show, so the other five are checked to be hidden too.
    for (int g = 1; g <= 6; ++g)
        EXPECT_EQ(kit.part<QFrame>(QStringLiteral("GearFrame%1").arg(g))->isVisible(), g == 4) << g;
    EXPECT_TRUE(kit.die_->isVisible());
    // Pictures are numbered one above the die, since die 0 takes picture 1; fourth gear therefore
    // shows picture 5.
    EXPECT_TRUE(kit.shows("BigDieImage", dieImage(5)));
    // The number label stays hidden until there is a roll to show.
    EXPECT_FALSE(kit.die_->dieLabel()->isVisible());
    EXPECT_TRUE(kit.part("TirePic0")->isVisible());
    EXPECT_TRUE(kit.shows("TirePic0", driverCardImage(15)));
    EXPECT_TRUE(kit.shows("EnginePic0", driverCardImage(17)));
    EXPECT_TRUE(kit.part("StopPic0")->isVisible());
    EXPECT_TRUE(kit.shows("StopPic0", driverCardImage(QStringLiteral("GreyStop"))));
}

TEST(QtDriverCard, AGearClickChoosesTheGearAndTheFrameDieAndCostFollow)
{
    CardKit kit;
    const int fuel = kit.race.Cars[0].Fuel;
    // The pictures count from 0, so a car with n fuel points has its highest one at n - 1.
    const QString highestFuel = QStringLiteral("FuelPic%1").arg(fuel - 1);
    kit.click("GearImage2");
    EXPECT_EQ(kit.engine->controls().HighlightedGear, 2);
    EXPECT_EQ(kit.race.Snapshot.Gear, 2);
    EXPECT_TRUE(kit.part<QFrame>("GearFrame2")->isVisible());
    EXPECT_FALSE(kit.part<QFrame>("GearFrame4")->isVisible());
    EXPECT_TRUE(kit.shows("BigDieImage", dieImage(3)));
    // This is a preview: the picture changes at the click, while the point itself is spent with
    // the roll.
    EXPECT_TRUE(kit.shows(highestFuel, driverCardImage(6))) << "a drop of two costs the highest fuel point";
    EXPECT_TRUE(kit.shows("FuelPic0", driverCardImage(5)));

    kit.click("GearImage4");
    EXPECT_TRUE(kit.shows(highestFuel, driverCardImage(5))) << "no cost shown once the drop is undone";
    kit.click("GearImage6");
    // From fourth gear the allowed gears end at fifth, so the click on sixth leaves the choice as
    // it was.
    EXPECT_EQ(kit.engine->controls().HighlightedGear, 4) << "a gear not allowed is refused";

    // The chosen gear's die is rolled by a left press on the die.
    kit.scriptRoll(4, 9);
    kit.click("BigDieImage");
    EXPECT_EQ(kit.currentStep(), "MOVE WAIT");
    EXPECT_TRUE(kit.die_->dieLabel()->isVisible());
    EXPECT_EQ(kit.die_->dieLabel()->text(), "9");
}

TEST(QtDriverCard, TheWearOfTheShiftShowsWithTheRollEvenAfterTheCardWasDrawnAgain)
{
    CardKit kit;
    const int fuel = kit.race.Cars[0].Fuel;
    kit.click("GearImage2");
    // Calls the engine directly to get a plain redraw while second gear remains chosen.
    kit.engine->ShowCar(0); // the card is drawn again: the preview goes
    kit.mirror();
    const QString highestFuel = QStringLiteral("FuelPic%1").arg(fuel - 1);
    EXPECT_TRUE(kit.shows(highestFuel, driverCardImage(5)));
    kit.scriptRoll(2, 3);
    kit.click("BigDieImage");
    // The picture's name was taken from the old fuel count, so it now stands for the point just
    // lost. Without that loss the next check would mean nothing.
    ASSERT_EQ(kit.race.Cars[0].Fuel, fuel - 1) << "the shift spent a fuel point";
    EXPECT_TRUE(kit.shows(highestFuel, driverCardImage(6)));
}

TEST(QtDriverCard, AnotherCarHidesTheDieAndTheCurrentCarBringsItBack)
{
    CardKit kit;
    kit.engine->ShowCar(1);
    kit.mirror();
    // The die belongs to the car whose turn it is, so it disappears while car 1 is looked at
    // although car 0 still waits to roll.
    EXPECT_FALSE(kit.die_->isVisible());
    EXPECT_EQ(kit.part("DriverNameLbl")->text(), "Driver 1");
    // The team label takes its text colour from the first car colour, yellow here, and the driver
    // label from the second, a dark one.
    EXPECT_EQ(kit.part("TeamNameLbl")->palette().color(QPalette::WindowText), QColor(Qt::black))
        << "black on the light team colour";
    EXPECT_EQ(kit.part("DriverNameLbl")->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(kit.CardView::card->shownCar(), 1);
    kit.engine->ShowCar(0);
    kit.mirror();
    EXPECT_TRUE(kit.die_->isVisible());
    EXPECT_TRUE(kit.shows("BigDieImage", dieImage(5)));
    EXPECT_EQ(kit.part("DriverNameLbl")->text(), "Driver 0");
}

TEST(QtDriverCard, CarPicturesFromTheirFilesOrTheStockOnes)
{
    CardKit kit;
    const std::filesystem::path logo = dataPath("Teams/brightwater.bmp");
    // One entry for each of the three cars, logo first and driver second. Car 0 gets one readable
    // file and one that does not exist, so both outcomes appear on the same card.
    kit.CardView::card->setCarPictures({{logo, std::filesystem::path("/no/such/driver.bmp")}, {}, {}});
    kit.engine->ShowCar(0);
    EXPECT_TRUE(kit.shows("TeamImage", QPixmap(QString::fromStdString(logo.string()))));
    EXPECT_TRUE(kit.shows("DriverImage", missingImage(2))) << "an unreadable file shows the stock picture";
    kit.CardView::card->clearCarPictures();
    // Clearing removes the picture altogether instead of falling back to the stock one.
    EXPECT_TRUE(kit.part("TeamImage")->pixmap().isNull());
}

TEST(QtBigDie, TheLabelsColourAndPlaceFollowTheDie)
{
    for (int die = 0; die <= 6; ++die) {
        // A fresh kit for each die keeps the label and picture of one roll from passing for those
        // of the next.
        CardKit kit;
        kit.step("DRVR 1"); // no wait: the roll is shown and ignored
        kit.engine->dice().SelectDie(die);
        // Hidden first, so the visible label below must come from the roll.
        kit.engine->controls().DieLabelVisible = false;
        // Die 0 is not a gear die and has no faces in the class to ask for, so it gets a fixed
        // roll.
        kit.scriptRoll(die, die == 0 ? 17 : kit.race.RaceClass.die(die).highestRoll());
        kit.engine->RollDie();
        kit.mirror();
        const QLabel* label = kit.die_->dieLabel();
        EXPECT_TRUE(label->isVisible()) << die;
        // The number sits 9 pixels lower on the first gear's die, at 50 instead of 41.
        EXPECT_EQ(label->geometry(), QRect(33, die == 1 ? 50 : 41, 29, 25)) << die;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), die == 1 || die == 2 ? Qt::black : Qt::white) << die;
        EXPECT_TRUE(kit.shows("BigDieImage", dieImage(die + 1))) << die;
    }
}

TEST(QtBigDie, FramePlacesAndAnimatedRollsShowEachFace)
{
    CardKit kit;
    EXPECT_EQ(kit.die_->objectName(), "BigDieFrm");
    EXPECT_EQ(kit.die_->title(), "Die");
    EXPECT_EQ(kit.die_->size(), QSize(96, 105));
    EXPECT_EQ(kit.part("BigDieImage")->geometry(), QRect(0, 8, 96, 96));
    EXPECT_EQ(kit.part("BigDieImage")->toolTip(), "Left-click to roll die, right-click to move on");
    EXPECT_EQ(kit.part("BigDieImage")->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(kit.part("DieRollLbl")->font().pixelSize(), 24);
    EXPECT_EQ(kit.part("DieRollLbl")->alignment(), Qt::AlignCenter);

    kit.options.ShowDieAnimChk = true;
    kit.random.addRolls({0, 0, 6}); // fourth gear: 7, 10, then 12
    // Thirteen more values, for frames 2 to 14, keep the scripted numbers from running out before
    // the animation ends.
    for (int frame = 2; frame < 15; ++frame)
        kit.random.addRolls({11});
    // A press on the number label starts a roll just as a press on the picture does.
    kit.click("DieRollLbl");
    EXPECT_TRUE(kit.engine->isRolling());
    kit.timers.fire("DieRollTmr");
    // The frames reach the label through ShowDieFrame, so it changes here without a call to
    // mirror().
    EXPECT_EQ(kit.die_->dieLabel()->text(), "7");
    kit.timers.fire("DieRollTmr");
    EXPECT_EQ(kit.die_->dieLabel()->text(), "10");
    kit.finishRoll();
    kit.mirror();
    EXPECT_EQ(kit.die_->dieLabel()->text(), "12");
    EXPECT_EQ(kit.currentStep(), "MOVE WAIT");

    // A right press ends the pause after a roll result.
    kit.options.ShowDieAnimChk = false;
    // The animation is off again, so the collision roll is finished when RollDie returns and just
    // the pause timer is left running.
    kit.step("DRVR 1");
    kit.step("ROLL CLSN WAIT");
    kit.scriptRoll(0, 20);
    kit.engine->RollDie();
    ASSERT_EQ(kit.runningTimers(), (std::vector<std::string>{"CollisionRollTmr"}));
    kit.click("BigDieImage", Qt::RightButton);
    // The press does not finish the step itself; it cuts the timer's interval to 1 so that the
    // pause runs out almost at once.
    EXPECT_EQ(kit.timers.timer("CollisionRollTmr").interval(), 1);
}

} // namespace
} // namespace tvo::test
