#pragma once

#include "platform/FileDialogPort.h"

#include <QPointer>
#include <QWidget>

namespace tvo {

// File dialogs on QFileDialog and the colour dialog on QColorDialog, modal over the window given.
class QtFileDialog final : public FileDialogPort {
public:
    explicit QtFileDialog(QWidget* parent = nullptr) : parent_(parent) {}

    std::optional<FileDialogResult> ShowOpen(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> ShowSave(const FileDialogRequest& request) override;
    std::optional<BgrColor> ShowColor(BgrColor initial) override;

    // The name filters as QFileDialog takes them: "Game Files (*.tvo)"; a description without
    // its pattern in brackets gets it appended.
    static QStringList nameFilters(const FileDialogRequest& request);

private:
    std::optional<FileDialogResult> run(const FileDialogRequest& request, bool save);

    QPointer<QWidget> parent_;
};

} // namespace tvo
