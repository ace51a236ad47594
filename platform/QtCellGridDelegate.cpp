/*
 * Paints a grid cell entirely from the model's roles: the background first, then the picture, then
 * the text over both. QtCellGridModel supplies the colours, font, pixmap and both alignments, so
 * no cell state is held here.
 */
#include "platform/QtCellGridDelegate.h"

#include "platform/QtCellGridModel.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace tvo {

namespace {

// Room between the cell border and its text.
constexpr int TextMargin = 2;

Qt::Alignment alignmentOf(const QModelIndex& index, int role)
{
    return index.data(role).value<Qt::Alignment>();
}

} // namespace

void QtCellGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const QRect cell = option.rect;
    if (cell.isEmpty())
        return;
    painter->save();
    // Keeps long text and oversized pictures out of neighbouring cells; the restore at the end
    // lifts the clip again.
    painter->setClipRect(cell);
    painter->fillRect(cell, index.data(Qt::BackgroundRole).value<QBrush>());

    const QVariant decoration = index.data(Qt::DecorationRole);
    // The model gives an empty variant when a cell has no picture, which fails this test.
    if (decoration.canConvert<QPixmap>()) {
        const QPixmap pixmap = decoration.value<QPixmap>();
        // The size in logical pixels, so a high-resolution pixmap is aligned by the room it takes
        // in the cell.
        const QSize size = pixmap.deviceIndependentSize().toSize();
        const Qt::Alignment align = alignmentOf(index, QtCellGridModel::PictureAlignmentRole);
        painter->drawPixmap(QStyle::alignedRect(option.direction, align, size, cell), pixmap);
    }

    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        painter->setFont(index.data(Qt::FontRole).value<QFont>());
        painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
        const QRect area = cell.adjusted(TextMargin, 0, -TextMargin, 0);
        painter->drawText(area, static_cast<int>(alignmentOf(index, Qt::TextAlignmentRole)), text);
    }
    painter->restore();
}

} // namespace tvo
