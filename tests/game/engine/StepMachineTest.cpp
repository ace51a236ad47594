/*
 * Checks what happens around the handling of any step: how it enters the round's list, and when it
 * causes an autosave or a mail. A step replaces a pending wait or is appended, and its handler
 * runs before that, so steps made inside the handler come first. Saving and mailing hang on the
 * recorded text together with the current car, which the tests therefore set up before the step.
 */
#include "support/EngineKit.h"

#include <gtest/gtest.h>

namespace tvo::test {
namespace {

using Steps = std::vector<std::string>;

// The recording rules, with verbs that no handler knows, so only the recording acts.
TEST(StepMachine, RecordsByTheRules)
{
    struct Case {
        const char* name;
        Steps before;
        std::string text;
        Steps after;
    };
    // A wait is a placeholder for an answer, so the next step overwrites it. Mail is the
    // exception: sending it answers nothing, and the wait must remain for the player's reply.
    const Case cases[] = {
        {"first step of a round", {}, "ZZZZ 1", {"ZZZZ 1"}},
        {"appended after a plain step", {"ZZZZ 1"}, "ZZZZ 2", {"ZZZZ 1", "ZZZZ 2"}},
        {"a wait is replaced", {"ZZZZ 1", "ZZZZ WAIT"}, "ZZZZ 2", {"ZZZZ 1", "ZZZZ 2"}},
        {"a wait is replaced by a wait", {"ZZZZ WAIT"}, "YYYY WAIT", {"YYYY WAIT"}},
        {"mail goes after a wait", {"ZZZZ WAIT"}, "MAIL SENT a@b.c", {"ZZZZ WAIT", "MAIL SENT a@b.c"}},
        {"unknown verb unchanged", {"ZZZZ 1"}, "what ever", {"ZZZZ 1", "what ever"}},
    };
    for (const Case& c : cases) {
        EngineKit kit;
        kit.addCars(2);
        kit.race.GameLog.assign({c.before});
        // CurrStep is the index of the last step, so an empty list gives -1 and the first step
        // recorded moves it to 0.
        kit.race.CurrStep = static_cast<int>(c.before.size()) - 1;
        kit.step(c.text);
        EXPECT_EQ(kit.steps(0), c.after) << c.name;
        EXPECT_EQ(kit.race.CurrStep, static_cast<int>(c.after.size()) - 1) << c.name;
    }
}

TEST(StepMachine, InnerStepsAreRecordedFirst)
{
    EngineKit kit;
    kit.addCars(2);
    // The finish of a car records its inner status step before the outer one.
    kit.engine->steps().registerVerb("TEST", [&kit](std::string&) {
        kit.step("STAT 1 20");
        return true;
    });
    kit.step("TEST OUTER");
    EXPECT_EQ(kit.steps(0), (Steps{"STAT 1 20", "TEST OUTER"}));
}

TEST(StepMachine, AutosavesAtTheFirstWaitOfTheLeadingCar)
{
    struct Case {
        const char* text;
        int currPos;
        std::string currentFile;
        Steps saves;
    };
    // Only a pending start or gear roll at place 0 saves, so a round is saved before its first car
    // moves. Without a current file the save goes to the autosave name; with one, that file is
    // written.
    const Case cases[] = {
        {"ROLL GEAR WAIT", 0, "", {"Games/autosave.tmp"}},
        {"ROLL STRT WAIT", 0, "/games/mine.tvo", {"/games/mine.tvo"}},
        {"ROLL GEAR WAIT", 1, "", {}},
        {"MOVE WAIT", 0, "", {}},
    };
    for (const Case& c : cases) {
        EngineKit kit;
        kit.addCars(2);
        kit.options.AutoSaveChk = true;
        kit.options.CurrentGameFile = c.currentFile;
        kit.race.CurrPos = c.currPos;
        // The current car has to be kept in line with the place, since setting CurrPos alone does
        // not change it.
        kit.race.CurrCar = kit.race.carAt(c.currPos);
        kit.step(c.text);
        EXPECT_EQ(kit.shell.saves, c.saves) << c.text << " at " << c.currPos;
    }
}

TEST(StepMachine, MailsWaitsOfRemotePlayersOnly)
{
    struct Case {
        const char* text;
        const char* localEMail;
        int sends;
    };
    const Case cases[] = {
        {"ZZZZ WAIT", "me@example.org", 1},
        {"ZZZZ WAIT", "D0@EXAMPLE.ORG", 0}, // the current car is played here
        {"ZZZZ AUTO", "me@example.org", 0}, // the computer rolls; nothing is mailed
        {"ZZZZ 12", "me@example.org", 0},
    };
    for (const Case& c : cases) {
        EngineKit kit;
        kit.addCars(2);
        kit.race.Game.Type = GameType::EMail;
        kit.options.AutoMailChk = true;
        kit.options.LocalEMail = c.localEMail;
        if (std::string_view(c.text).ends_with("AUTO"))
            kit.scriptRoll(0, 5); // the tail rolls the die
        kit.step(c.text);
        EXPECT_EQ(kit.shell.sends, c.sends) << c.text << " " << c.localEMail;
    }
}

} // namespace
} // namespace tvo::test
