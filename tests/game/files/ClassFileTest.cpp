/*
 * Checks how race class text becomes a RaceClass, first from strings in memory and then through
 * files on disk. The parser tests build a small class with classText, damage or reformat it, and
 * hand it to parseText, which gives back a status, a problem text and the class. The loader tests
 * write such text into a folder of their own and look at the return value, the boxes shown and the
 * number of fatal ends together. A box has to be expected before the load that shows it. The last
 * test reads the sample class from the data folder, once in full and once by its header.
 */
#include "game/files/ClassFileLoader.h"
#include "game/files/FatalErrorHook.h"
#include "game/files/RaceState.h"
#include "platform/ScriptedMessageBox.h"
#include "support/ClassBuilder.h"
#include "support/FixturePaths.h"
#include "track/ItemReader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tvo {
namespace {

// An empty list gives an empty string. The comma goes in front of an item unless it is the first,
// so {1, 1, 2, 2} becomes "1,1,2,2", the text the damaged cases search for.
std::string joinItems(const std::vector<int>& values)
{
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + std::to_string(values[i]);
    return out;
}

// A small well-formed class file with the standard dice; gears and the text after the
// gears can be replaced to make damaged files.
std::string classText(int gears = 3, const std::string& head = ";A comment\r\n\"Mini Class\"\r\n")
{
    std::string text = head;
    // One polygon of colour 1 with four vertices. The second vertex stands on two lines, so this
    // text loads only if items are read across line ends.
    text += "1\r\n1\r\n4\r\n-0.5,-0.3\r\n0.5\r\n-0.3\r\n0.5,0.3\r\n-0.5,0.3\r\n";
    text += ";hazards\r\n";
    // A hazard is its colour, h + 1, and three vertices as x,y pairs, so the sixth shape has
    // colour 6.
    for (int h = 0; h < 6; ++h) text += std::to_string(h + 1) + ",3,0,0,0.1,0,0,0.1\r\n";
    text += ";gears\r\n" + std::to_string(gears) + "\r\n";
    for (int g = 1; g <= gears; ++g) {
        text += joinItems(test::ClassBuilder::standardFaces(g)) + "\r\n";
        // One speed for each face, starting again at 30.5 in every gear. The eighth speed of 3rd
        // gear is 30 + 5 * 7 with ".5" behind it, 65.5, and the first "45.5" in the text is the
        // fourth speed of 1st gear.
        for (int k = 0; k < GearFaceCount[g]; ++k) text += std::to_string(30 + 5 * k) + ".5\r\n";
    }
    // One row of six wear points for each template 1 to 3: the second begins with 8 for the tires,
    // the third ends with 4 for road holding.
    text += ";wear\r\n4,2,2,2,2,2\r\n8,4,4,3,3,3\r\n12,6,6,4,4,4\r\n";
    return text;
}

ClassFileResult parseText(const std::string& text)
{
    ItemReader items(text);
    return ClassFileReader::parse(items);
}

TEST(ClassFileReaderTest, ThreeGearClassWithToolTipsAndWearTemplates)
{
    const ClassFileResult result = parseText(classText(3));
    ASSERT_EQ(result.status, ClassFileStatus::Loaded) << result.problem;
    const RaceClass& cls = result.raceClass;
    EXPECT_EQ(cls.ClassName, "Mini Class");
    ASSERT_EQ(cls.CarShape.size(), 1u);
    EXPECT_EQ(cls.CarShape[0].Color, 1);
    EXPECT_EQ(cls.CarShape[0].Vtxs, (std::vector<ShapeVertex>{{-0.5f, -0.3f}, {0.5f, -0.3f}, {0.5f, 0.3f}, {-0.5f, 0.3f}}));
    EXPECT_EQ(cls.HazardShape[5].Color, 6);
    EXPECT_EQ(cls.HazardShape[5].Vtxs.size(), 3u);
    EXPECT_EQ(cls.NumGears, 3);
    // Dice are indexed by gear number and entry 0 stays empty, so three gears need four entries.
    ASSERT_EQ(cls.GearDice.size(), 4u);
    EXPECT_TRUE(cls.GearDice[0].Faces.empty());
    EXPECT_EQ(cls.GearDice[3].Faces, test::ClassBuilder::standardFaces(3));
    EXPECT_EQ(cls.GearDice[3].Speeds.size(), 8u);
    EXPECT_FLOAT_EQ(cls.GearDice[3].Speeds[7], 65.5f);
    // The range in a tool tip is the lowest and highest face of the die. Entries past the last
    // gear stay empty.
    EXPECT_EQ(cls.GearToolTip[1], "1st Gear, 1-2");
    EXPECT_EQ(cls.GearToolTip[2], "2nd Gear, 2-4");
    EXPECT_EQ(cls.GearToolTip[3], "3rd Gear, 4-8");
    EXPECT_EQ(cls.GearToolTip[4], "");
    EXPECT_EQ(cls.ClassCar[0], Car{});
    EXPECT_EQ(cls.ClassCar[2].Tires, 8);
    EXPECT_EQ(cls.ClassCar[3].RoadHold, 4);
    EXPECT_EQ(cls.ClassCar[3].Lap, 0);
}

TEST(ClassFileReaderTest, ItemLayoutDoesNotMatterOnlyTheirOrder)
{
    std::string pairs = classText(2);
    std::string onePerLine = pairs;
    // The search starts over after each replacement and ends because the new text holds no comma.
    // The loop below ends in the same way when the last CR is gone.
    for (std::size_t at; (at = onePerLine.find(',')) != std::string::npos;) onePerLine.replace(at, 1, "\r\n");
    std::string lfOnly = pairs;
    for (std::size_t at; (at = lfOnly.find('\r')) != std::string::npos;) lfOnly.erase(at, 1);
    const ClassFileResult a = parseText(pairs), b = parseText(onePerLine), c = parseText(lfOnly);
    ASSERT_EQ(a.status, ClassFileStatus::Loaded) << a.problem;
    EXPECT_EQ(a.raceClass, b.raceClass);
    EXPECT_EQ(a.raceClass, c.raceClass);
}

TEST(ClassFileReaderTest, ACommentWithACommaMakesTheRestTheClassName)
{
    // The text after the comma is the class name, so the real name line becomes the
    // polygon count and the file no longer reads.
    const ClassFileResult cut = parseText(classText(2, ";Made by hand, 2024\r\n\"Mini Class\"\r\n"));
    EXPECT_EQ(cut.status, ClassFileStatus::Damaged);
    // Here the shifted items still fit: "2024" is the name, followed by one polygon of colour 1
    // with one vertex. The header ends with the car shape, so the absence of hazards, gears and
    // wear points does no harm.
    ItemReader items(";Made by hand, 2024\r\n1\r\n1\r\n1\r\n0,0\r\n");
    const auto header = ClassFileReader::parseHeader(items);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->ClassName, "2024");
    EXPECT_EQ(header->CarShape.size(), 1u);
}

TEST(ClassFileReaderTest, DamagedFilesAreRefused)
{
    const std::string good = classText(3);
    const auto cutAt = [&](const std::string& marker) { return good.substr(0, good.find(marker)); };
    struct Case { const char* what; std::string text; };
    // The cut at 30 keeps the 26 bytes of comment and name, the polygon count and the colour, but
    // no vertex count. Taking six bytes off the end leaves "12,6,6,4", four of the six points of
    // the last template. The face cases overwrite the seven characters "1,1,2,2" in a class of one
    // gear, and the last case announces 32767 vertices but brings one.
    const Case cases[] = {
        {"empty", ""},
        {"only comments", ";one\r\n;two\r\n"},
        {"cut inside the car shape", good.substr(0, 30)},
        {"cut inside the speeds", cutAt("45.5")},
        {"cut before the wear points", cutAt(";wear")},
        {"cut inside the wear points", good.substr(0, good.size() - 6)},
        {"gear without its faces", cutAt("1,1,2,2") + "\r\n;wear\r\n"},
        {"face above 30", classText(1).replace(classText(1).find("1,1,2,2"), 7, "1,1,2,31")},
        {"face 0", classText(1).replace(classText(1).find("1,1,2,2"), 7, "0,1,2,2")},
        {"text for a face", classText(1).replace(classText(1).find("1,1,2,2"), 7, "1,x,2,2")},
        {"seven gears", classText(3).replace(classText(3).find(";gears\r\n3"), 9, ";gears\r\n7")},
        {"no gears", classText(3).replace(classText(3).find(";gears\r\n3"), 9, ";gears\r\n0")},
        {"no car polygons", ";c\r\nName\r\n0\r\n"},
        {"polygon without vertices", ";c\r\nName\r\n1\r\n1\r\n0\r\n"},
        {"huge vertex count in a short file", ";c\r\nName\r\n1\r\n1\r\n32767\r\n0,0\r\n"},
    };
    for (const auto& c : cases) {
        const ClassFileResult result = parseText(c.text);
        EXPECT_EQ(result.status, ClassFileStatus::Damaged) << c.what;
        EXPECT_FALSE(result.problem.empty()) << c.what;
    }
}

// Counts the fatal ends and returns, so the loader call comes back and its result can be checked.
class EndRecorder : public FatalErrorHook {
public:
    void endAfterFatalError() override { ++ends; }
    int ends = 0;
};

class ClassFileLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process number and test name keep tests that run at the same time out of each other's
        // files. Removing the folder first clears what an earlier run with the same number may
        // have left.
        folder = std::filesystem::temp_directory_path() /
                 ("tvo-classes-" + std::to_string(::getpid()) + "-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void write(const std::string& name, const std::string& text)
    {
        std::ofstream(folder / name, std::ios::binary) << text;
    }

    std::filesystem::path folder;
    ScriptedMessageBox boxes;
    EndRecorder fatal;
};

TEST_F(ClassFileLoaderTest, MissingFileIsFatalAndNamesTheFilePassedIn)
{
    // Mini.cls does lie in the searched folder, so the second name shows that a path is not cut
    // down to its last part to find a file.
    for (const std::string wanted : {"Nowhere.cls", "../Classes/Mini.cls", ""}) {
        write("Mini.cls", classText());
        ClassFileLoader loader({folder}, boxes, fatal);
        RaceState race;
        race.Game.Class = wanted;
        boxes.expect(ClassFileMissingTitle, vbOK);
        EXPECT_FALSE(loader.LoadClassFile(race, "Shown Name.cls"));
    }
    ASSERT_EQ(boxes.calls().size(), 3u);
    EXPECT_EQ(boxes.calls()[0].style, 16);
    // The prompt names the second argument of LoadClassFile, not the name in race.Game.Class that
    // was looked for.
    EXPECT_EQ(boxes.calls()[0].prompt, "The race class file used to create this game:\r\nShown Name.cls\r\n"
                                       "was not found on your system. Please check your installation.");
    EXPECT_EQ(fatal.ends, 3);
}

TEST_F(ClassFileLoaderTest, DamagedFileKeepsThePreviousClassAndTellsTheUser)
{
    // The text ends among the speeds of 1st gear, after a name and shapes that read well.
    // Comparing the whole class afterwards shows that none of these parts reached the race.
    write("Cut.cls", classText().substr(0, classText().find("45.5")));
    ClassFileLoader loader({folder}, boxes, fatal);
    RaceState race;
    race.RaceClass = test::ClassBuilder().name("Earlier").build();
    const RaceClass before = race.RaceClass;
    race.Game.Class = "Cut.cls";
    boxes.expect(ClassFileDamagedTitle, vbOK);
    EXPECT_FALSE(loader.LoadClassFile(race, race.Game.Class));
    EXPECT_EQ(race.RaceClass, before);
    EXPECT_EQ(fatal.ends, 0);
    ASSERT_EQ(boxes.calls().size(), 1u);
    // Searching backwards from position 0 can match at the very front only, so this checks how the
    // prompt begins and leaves the rest open.
    EXPECT_EQ(boxes.calls()[0].prompt.rfind("The race class file used to create this game:\r\nCut.cls\r\n", 0), 0u);
}

TEST_F(ClassFileLoaderTest, FewerGearsReplaceAnEarlierClassWhole)
{
    write("Mini.cls", classText(3));
    // The first folder does not exist; the search has to go on to the second one.
    ClassFileLoader loader({folder / "absent", folder}, boxes, fatal);
    RaceState race;
    race.RaceClass = test::ClassBuilder().build();
    race.Game.Class = "Mini.cls";
    EXPECT_TRUE(loader.LoadClassFile(race, race.Game.Class));
    EXPECT_EQ(race.RaceClass.NumGears, 3);
    EXPECT_EQ(race.RaceClass.GearDice.size(), 4u);
    // Gears 4 and 5 lie beyond the new class, so anything found there would be left over from the
    // class that was loaded before.
    EXPECT_EQ(race.RaceClass.GearToolTip[5], "");
    EXPECT_FALSE(race.RaceClass.hasGear(4));
    EXPECT_TRUE(boxes.calls().empty());
}

TEST(SampleClassTest, LoadsWithSixValidGearsAndThreeTemplates)
{
    const ClassFileResult result = ClassFileReader::readFile(test::dataPath("Classes/OpenWheel.cls"));
    ASSERT_EQ(result.status, ClassFileStatus::Loaded) << result.problem;
    const RaceClass& cls = result.raceClass;
    EXPECT_EQ(cls.ClassName, "Torvalo Open Wheel");
    EXPECT_EQ(cls.NumGears, 6);
    const char* const tips[] = {"", "1st Gear, 1-2", "2nd Gear, 2-4", "3rd Gear, 4-8",
                                "4th Gear, 7-12", "5th Gear, 11-20", "6th Gear, 21-30"};
    for (int g = 1; g <= 6; ++g) {
        const GearDice& die = cls.GearDice[g];
        EXPECT_EQ(cls.GearToolTip[g], tips[g]);
        ASSERT_EQ(die.Faces.size(), static_cast<std::size_t>(GearFaceCount[g]));
        // Faces and speeds are matched by index, so their counts must agree. The ASSERT also stops
        // the test before a die of the wrong size is used further.
        ASSERT_EQ(die.Speeds.size(), die.Faces.size());
        EXPECT_TRUE(std::is_sorted(die.Faces.begin(), die.Faces.end())) << g;
        EXPECT_TRUE(std::is_sorted(die.Speeds.begin(), die.Speeds.end())) << g;
    }
    for (int laps = 1; laps <= 3; ++laps)
        for (int v : {cls.ClassCar[laps].Tires, cls.ClassCar[laps].Brakes, cls.ClassCar[laps].Fuel,
                      cls.ClassCar[laps].Body, cls.ClassCar[laps].Engine, cls.ClassCar[laps].RoadHold}) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 15);
        }
    // The flags gather over the polygons: the shape needs at least one in the body colour, one in
    // the wing colour and one in colour 0, with coordinates from -1 to 1.
    bool body = false, wing = false, black = false;
    for (const auto& poly : cls.CarShape) {
        body |= poly.Color == BodyColorCode;
        wing |= poly.Color == WingColorCode;
        black |= poly.Color == 0;
        for (const auto& v : poly.Vtxs) {
            EXPECT_LE(std::abs(v.X), 1.0f);
            EXPECT_LE(std::abs(v.Y), 1.0f);
        }
    }
    EXPECT_TRUE(body && wing && black);

    // The short read of name and shape must agree with the full read of the same file.
    const auto header = ClassFileReader::readHeaderAndShape(test::dataPath("Classes/OpenWheel.cls"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->ClassName, cls.ClassName);
    EXPECT_EQ(header->CarShape, cls.CarShape);
}

} // namespace
} // namespace tvo
