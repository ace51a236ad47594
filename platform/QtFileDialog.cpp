/*
 * Builds Qt's file and colour dialogs from a plain request and turns the user's choice back into
 * plain values. ShowOpen and ShowSave share run(), which differs between them only by its save
 * flag, and a cancelled dialog gives an empty optional in every case.
 */
#include "platform/QtFileDialog.h"

#include "platform/QtColor.h"

#include <QColorDialog>
#include <QFileDialog>

namespace tvo {

QStringList QtFileDialog::nameFilters(const FileDialogRequest& request)
{
    QStringList filters;
    for (const auto& [description, pattern] : request.filters) {
        QString text = QString::fromStdString(description);
        // Qt separates the patterns of one filter by spaces, so "*.a;*.b" becomes "*.a *.b" before
        // it is compared or appended.
        const QString patterns = QString::fromStdString(pattern).replace(';', ' ');
        if (!text.contains('(' + patterns + ')'))
            text += " (" + patterns + ')';
        filters << text;
    }
    return filters;
}

std::optional<FileDialogResult> QtFileDialog::run(const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(parent_, QString::fromStdString(request.title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save && !request.overwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (save)
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    const QStringList filters = nameFilters(request);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The request counts filters from 1: with three filters, 0 gives the first and 9 the
        // third. The clamp needs a non-empty list, hence the test around it.
        const int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size()));
        dialog.selectNameFilter(filters[index - 1]);
    }
    if (!request.initDir.empty())
        dialog.setDirectory(QString::fromStdString(request.initDir));
    if (!request.fileName.empty())
        dialog.selectFile(QString::fromStdString(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // indexOf gives -1 for a filter that is not in the list, which makes chosen 0; the result then
    // reports 1, as it does for a request without filters.
    const int chosen = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return FileDialogResult{dialog.selectedFiles().first().toStdString(), chosen > 0 ? chosen : 1};
}

std::optional<FileDialogResult> QtFileDialog::ShowOpen(const FileDialogRequest& request)
{
    return run(request, false);
}

std::optional<FileDialogResult> QtFileDialog::ShowSave(const FileDialogRequest& request)
{
    return run(request, true);
}

std::optional<BgrColor> QtFileDialog::ShowColor(BgrColor initial)
{
    const QColor chosen = QColorDialog::getColor(toQColor(initial), parent_);
    if (!chosen.isValid())
        return std::nullopt;
    return fromQColor(chosen);
}

} // namespace tvo
