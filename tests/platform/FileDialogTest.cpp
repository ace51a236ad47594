/*
 * Checks the file dialogs and the helpers around them: splitting filter lists, remembering recent
 * paths, the real Qt save dialog and a scripted dialog that answers from a queue. The real dialog
 * blocks its caller, so a timer set beforehand types the name and accepts from inside the dialog's
 * event loop. Both kinds of dialog take the same request type.
 */
#include "platform/FileDialogHistory.h"
#include "platform/FileDialogPort.h"
#include "platform/MemorySettingsStore.h"
#include "platform/QtFileDialog.h"
#include "platform/ScriptedFileDialog.h"
#include "QtTestApp.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace tvo {
namespace {

TEST(FileDialogFilters, SplitsTheBarListIntoPairsAndGivesQtItsPatterns)
{
    // The bars cut this text into five pieces, which make two pairs of label and pattern. The last
    // piece, "odd", has no partner and is dropped.
    const auto filters = parseFilterList("All Files (*.*)|*.*|Game Files (*.tvo)|*.tvo|odd");
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[1], std::make_pair(std::string("Game Files (*.tvo)"), std::string("*.tvo")));

    FileDialogRequest request;
    // A label that already shows its pattern in brackets is passed on unchanged. "Pictures" gets
    // its patterns added, with spaces in place of the semicolons, as Qt expects.
    request.filters = {{"Game Files (*.tvo)", "*.tvo"}, {"Pictures", "*.bmp;*.png"}};
    EXPECT_EQ(QtFileDialog::nameFilters(request),
              QStringList({"Game Files (*.tvo)", "Pictures (*.bmp *.png)"}));
}

// Saves through the real dialog the name typed into it.
std::optional<FileDialogResult> saveTyped(const FileDialogRequest& request, const QString& typed)
{
    // The timer has to be queued before ShowSave(), which returns only after the dialog is closed.
    // It fires in the dialog's own event loop, when activeModalWidget() is that dialog.
    QTimer::singleShot(0, [typed] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->selectFile(typed);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept is protected
    });
    return QtFileDialog().ShowSave(request);
}

TEST(QtFileDialog, SaveAddsTheDefaultExtensionOnlyToANameTypedWithoutOne)
{
    test::qtTestApp();
    const QTemporaryDir folder;
    FileDialogRequest request;
    request.initDir = folder.path().toStdString();
    request.filters = parseFilterList("All Files (*.*)|*.*|Game Files (*.tvo)|*.tvo");
    // Filters count from 1, so 2 selects the Game Files entry.
    request.filterIndex = 2;
    request.defaultExtension = "tvo";
    const std::string base = folder.path().toStdString() + "/";
    EXPECT_EQ(saveTyped(request, "race")->path, base + "race.tvo");
    EXPECT_EQ(saveTyped(request, "race.tvo")->path, base + "race.tvo");
    EXPECT_EQ(saveTyped(request, "notes.txt")->path, base + "notes.txt");
    // The Game Files filter is still selected, yet the name stays bare: only defaultExtension adds
    // an ending.
    request.defaultExtension.clear();
    EXPECT_EQ(saveTyped(request, "race")->path, base + "race");
}

TEST(FileDialogHistory, KeepsWholePathsMostRecentFirstPerExtension)
{
    MemorySettingsStore store;
    FileDialogHistory history(store, "Torvalo");
    // Recording /g/a.tvo again moves it to the front without a second entry. The extension is
    // compared without regard to case while the path keeps its own, and /g/none has no extension
    // and appears in neither list.
    for (const char* path : {"/g/a.tvo", "/g/b.TVO", "/t/x.trk", "/g/c & d.tvo", "/g/a.tvo", "/g/none"})
        history.record(path);
    EXPECT_EQ(history.recent("tvo"), (std::vector<std::string>{"/g/a.tvo", "/g/c & d.tvo", "/g/b.TVO"}));
    EXPECT_EQ(history.recent("TRK"), std::vector<std::string>{"/t/x.trk"});

    // The last number recorded is MaxEntries + 2, so that path must come first and the oldest ones
    // must have dropped out.
    for (int i = 0; i < FileDialogHistory::MaxEntries + 3; ++i)
        history.record("/g/" + std::to_string(i) + ".tvo");
    const auto paths = history.recent("tvo");
    ASSERT_EQ(paths.size(), static_cast<std::size_t>(FileDialogHistory::MaxEntries));
    EXPECT_EQ(paths.front(), "/g/" + std::to_string(FileDialogHistory::MaxEntries + 2) + ".tvo");
}

TEST(ScriptedFileDialog, AnswersInOrderAndRefusesAnUnexpectedKind)
{
    ScriptedFileDialog dialogs;
    // The nullopt answer makes ShowOpen() return no result, as when the user cancels.
    dialogs.save("/g/x.tvo", 2).open(std::nullopt).color(0x00FF00);
    FileDialogRequest request;
    request.title = "Save Game";
    EXPECT_EQ(dialogs.ShowSave(request)->path, "/g/x.tvo");
    EXPECT_FALSE(dialogs.ShowOpen(request));
    EXPECT_EQ(dialogs.ShowColor(0xFF), 0x00FF00);
    EXPECT_TRUE(dialogs.done());
    EXPECT_THROW(dialogs.ShowOpen(request), UnexpectedFileDialog);
    EXPECT_EQ(dialogs.calls().front().request.title, "Save Game");
    EXPECT_EQ(dialogs.calls()[2].initialColor, 0xFF);
}

} // namespace
} // namespace tvo
