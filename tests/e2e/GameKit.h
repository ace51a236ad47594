#pragma once

#include "game/shell/Torvalo.h"
#include "platform/MemorySettingsStore.h"
#include "platform/QtMessageBox.h"
#include "platform/QtTimerFactory.h"
#include "platform/RecordingProcessRunner.h"
#include "platform/ScriptedFileDialog.h"
#include "platform/SystemRandom.h"
#include "support/FixturePaths.h"

#include <QApplication>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>

namespace tvo::test {

// The one QApplication of the end-to-end tests.
inline QApplication& e2eApp()
{
    static int argc = 1;
    static char name[] = "e2e_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The real game window with real message boxes and timers, a profile in memory (the die
// animation off), a seeded random, and a program folder that is a temporary copy of data/.
struct GameKit {
    explicit GameKit(std::uint64_t seed) : random(seed)
    {
        e2eApp();
        std::filesystem::copy(dataPath(""), programFolder(), std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(programFolder() / "Games");
        settings.SaveSetting("Torvalo", "Settings", "ShowDieAnim", "0");
    }
    Torvalo& window()
    {
        if (!window_) {
            window_ = std::make_unique<Torvalo>(ShellPlatform{
                settings, messages, *fileDialog, timers, random,
                Paths(programFolder(), user.path().toStdString(), [](const std::filesystem::path&) { return true; }),
                &processes, false});
            window_->startUp("");
            window_->show();
        }
        return *window_;
    }
    void closeWindow() { window_.reset(); }
    std::filesystem::path programFolder() const { return std::filesystem::path(program.path().toStdString()); }
    std::filesystem::path games() const { return programFolder() / "Games"; }

    QTemporaryDir program;
    QTemporaryDir user;
    MemorySettingsStore settings;
    QtMessageBox messages;
    ScriptedFileDialog files;
    FileDialogPort* fileDialog = &files; // the window's file dialogs: the script unless a test sets others
    QtTimerFactory timers;
    SystemRandom random;
    RecordingProcessRunner processes;

private:
    std::unique_ptr<Torvalo> window_;
};

} // namespace tvo::test
