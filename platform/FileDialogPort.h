#pragma once

#include "platform/Units.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tvo {

// What an open or save dialog offers. Filters are given as the pairs the programs know
// ("Game Files (*.tvo)", "*.tvo"); filterIndex is 1-based, as the file dialogs count.
struct FileDialogRequest {
    std::string title;
    std::string initDir;                 // the folder the dialog opens in; empty: the last one
    std::string fileName;                // a name or path proposed in the dialog
    std::vector<std::pair<std::string, std::string>> filters;
    int filterIndex = 1;
    bool overwritePrompt = true;         // save only: ask before replacing an existing file
    std::string defaultExtension;        // save only: added ("tvo", no dot) to a name typed without one
};

// The dialog's answer: the whole path chosen and the filter it was chosen with.
struct FileDialogResult {
    std::string path;
    int filterIndex = 1;
};

// The system's file and colour dialogs. Every call is modal and returns nothing when the user
// cancels. Colours are 24-bit values &HBBGGRR as the files store them.
class FileDialogPort {
public:
    virtual ~FileDialogPort() = default;
    virtual std::optional<FileDialogResult> ShowOpen(const FileDialogRequest& request) = 0;
    virtual std::optional<FileDialogResult> ShowSave(const FileDialogRequest& request) = 0;
    virtual std::optional<BgrColor> ShowColor(BgrColor initial) = 0;
};

// "All Files (*.*)|*.*|Game Files (*.tvo)|*.tvo" split into its pairs; an odd last part is
// dropped.
std::vector<std::pair<std::string, std::string>> parseFilterList(const std::string& list);

} // namespace tvo
