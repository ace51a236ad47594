/*
 * Gives each test an editor wired to recording and scripted doubles, and a folder that is emptied
 * before the test and removed after it.
 */
#pragma once

#include "designer/editor/TrackEditor.h"
#include "RecordingEditorUi.h"

#include "platform/ManualTimerFactory.h"
#include "platform/MemorySettingsStore.h"
#include "platform/RecordingSurface.h"
#include "platform/ScriptedFileDialog.h"
#include "platform/ScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace tvo::test {

// A TrackEditor on the platform's doubles, writing into a fresh Tracks folder of its own.
struct EditorFixture : ::testing::Test {
    // The process id and test name keep tests that run at the same time in separate folders.
    EditorFixture()
        : folder(std::filesystem::path(::testing::TempDir()) /
                 ("designer-" + std::to_string(::getpid()) + "-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(tracks());
    }
    ~EditorFixture() override { std::filesystem::remove_all(folder); }

    std::filesystem::path tracks() const { return folder / "Tracks"; }

    // Members are built in this order: editor takes the doubles and tracks(), which reads folder,
    // so editor must stay last. It is also destroyed first, while they still exist.
    std::filesystem::path folder;
    RecordingSurface surface{12000, 9000};
    ScriptedMessageBox messages;
    ManualTimerFactory timers;
    RecordingEditorUi ui;
    ScriptedFileDialog dialogs;
    MemorySettingsStore settings;
    TrackEditor editor{{surface, messages, timers, ui, dialogs, settings, tracks()}};
};

} // namespace tvo::test
