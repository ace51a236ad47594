/*
 * Scans class and track files item by item for what the New Game dialog needs: a caption for each
 * list entry and the number of usable start positions. A file that cannot be read still gets an
 * entry, under its own name, and counts as having no start positions.
 */
#include "game/setup/SetupFileEntries.h"

#include "track/ItemReader.h"

#include <algorithm>

namespace tvo {
namespace {

constexpr int MaxStartPositions = 20;

std::string firstValue(const Paths& paths, DataFolder folder, const std::string& name)
{
    const auto file = paths.find(folder, name);
    auto bytes = file ? readFileBytes(*file) : std::nullopt;
    if (!bytes) return name;
    ItemReader items(std::move(*bytes));
    while (!items.atEnd()) {
        const auto item = items.readText();
        if (!item) break;
        // Items starting with ";" are comments; the first other item is the caption.
        if (!item->starts_with(';')) return *item;
    }
    return name;
}

} // namespace

std::vector<FileEntry> fileEntries(const Paths& paths, DataFolder folder)
{
    // Every folder other than Classes is listed as tracks.
    const std::string_view extension = folder == DataFolder::Classes ? ".cls" : ".trk";
    std::vector<FileEntry> entries;
    for (const std::string& name : paths.list(folder, extension)) entries.push_back({name, firstValue(paths, folder, name)});
    return entries;
}

int startPositionCount(std::string trackBytes)
{
    ItemReader items(std::move(trackBytes));
    while (!items.atEnd()) {
        const auto item = items.readText();
        if (!item) return 0;
        if (*item == "Start Positions") break;
    }
    int count = 0;
    while (!items.atEnd()) {
        const auto item = items.readUntyped();
        if (!item || !item->isNumber) break;
        // A -1 is skipped without ending the section: 5, -1, 7 and then a text give 2.
        if (item->number != -1) ++count;
    }
    return std::min(count, MaxStartPositions);
}

int startPositionCount(const Paths& paths, const std::string& trackFile)
{
    const auto file = paths.find(DataFolder::Tracks, trackFile);
    auto bytes = file ? readFileBytes(*file) : std::nullopt;
    return bytes ? startPositionCount(std::move(*bytes)) : 0;
}

} // namespace tvo
