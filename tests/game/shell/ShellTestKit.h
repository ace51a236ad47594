#pragma once

#include "game/shell/Torvalo.h"
#include "platform/ManualTimerFactory.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingProcessRunner.h"
#include "platform/ScriptedFileDialog.h"
#include "platform/ScriptedMessageBox.h"
#include "platform/SystemRandom.h"
#include "support/FixturePaths.h"

#include <QApplication>
#include <QTimer>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace tvo::test {

// The fixture game saved at the move of round 3.
inline constexpr const char* MoveWaitGame = "round3-move-wait.tvo";

// The one QApplication of the shell's widget tests.
inline QApplication& shellTestApp()
{
    static int argc = 1;
    static char name[] = "game_shell_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Runs `answer` on the next modal dialog once it is open; it must close it.
inline void onNextModal(std::function<void(QWidget&)> answer)
{
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_TRUE(modal);
        answer(*modal);
    });
}

// The game window on doubles: settings in memory, scripted boxes and file dialogs, timers
// fired by hand. It reads the sample Classes and Tracks and writes into a temporary folder.
struct ShellKit {
    ShellKit()
    {
        shellTestApp();
        std::filesystem::create_directories(games());
        // A fatal error of an earlier test asked the application to exit; until the
        // application's own loop has run, that request ends every modal dialog at once.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    Torvalo& window()
    {
        if (!window_)
            window_ = std::make_unique<Torvalo>(ShellPlatform{
                settings, messages, files, timers, random,
                Paths(dataPath(""), folder.path().toStdString(), [](const std::filesystem::path&) { return false; }),
                &processes, splashAndStart});
        return *window_;
    }
    std::filesystem::path games() const { return std::filesystem::path(folder.path().toStdString()) / "Games"; }
    // A copy of a fixture game in the temporary Games folder.
    std::string fixtureGame(const std::string& name) const
    {
        const std::filesystem::path copy = games() / name;
        std::filesystem::copy_file(fixturePath("games/" + name), copy,
                                   std::filesystem::copy_options::overwrite_existing);
        return copy.string();
    }
    std::string stored(const std::string& key, const std::string& section = "Settings") const
    {
        return settings.GetSetting("Torvalo", section, key, "<absent>");
    }
    void closeWindow() { window_.reset(); }

    QTemporaryDir folder;
    MemorySettingsStore settings;
    ScriptedMessageBox messages;
    ScriptedFileDialog files;
    ManualTimerFactory timers;
    SystemRandom random{7};
    RecordingProcessRunner processes;
    bool splashAndStart = false;

private:
    std::unique_ptr<Torvalo> window_;
};

} // namespace tvo::test
