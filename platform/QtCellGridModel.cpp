/*
 * Translates grid cells into Qt's item roles and grid changes into model signals. Cell contents
 * are read from the grid at each request, while the row and column counts are cached, because the
 * grid has already changed when it reports and attached views must see the old counts until the
 * matching begin call. Rows added or removed at the end are signalled as such; other row changes
 * become a full reset.
 */
#include "platform/QtCellGridModel.h"

#include "platform/QtColor.h"
#include "platform/Units.h"

#include <QBrush>
#include <QString>

#include <algorithm>

namespace tvo {

// The enumeration runs down each column of a 3 by 3 layout: value 5 gives 5 / 3 = 1, centred, and
// 5 % 3 = 2, bottom. Values must lie in 0 to 8, or the look-up leaves the arrays.
Qt::Alignment toQtAlignment(CellAlignment alignment)
{
    const int value = static_cast<int>(alignment);
    static constexpr Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[value / 3] | vertical[value % 3];
}

// Point sizes become pixel sizes at 96 dpi (8.25 -> 11, 9 -> 12, 10 -> 13), so that the
// text fits the grids' fixed row heights whatever the screen's resolution.
QFont toQFont(const CellFont& font)
{
    QFont result(QString::fromStdString(font.name));
    // Qt needs a pixel size above 0, so tiny or zero sizes become 1.
    result.setPixelSize(std::max(1, roundToInt(font.size * 96.0 / 72.0)));
    result.setBold(font.bold);
    return result;
}

QtCellGridModel::QtCellGridModel(const CellGrid& grid, QObject* parent)
    : QAbstractTableModel(parent)
    , grid_(grid)
    , shownRows_(std::max(grid.rows() - grid.fixedRows(), 0))
    , shownCols_(grid.cols())
{
}

QPixmap QtCellGridModel::picture(int number) const
{
    if (number < 1 || !pictures_)
        return {};
    return pictures_(number);
}

int QtCellGridModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent has none.
    return parent.isValid() ? 0 : shownRows_;
}

int QtCellGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shownCols_;
}

Qt::ItemFlags QtCellGridModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QVariant QtCellGridModel::cellData(const Cell& cell, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(cell.text);
    case Qt::FontRole:
        return toQFont(cell.font);
    case Qt::ForegroundRole:
        return QBrush(toQColor(cell.foreColor));
    case Qt::BackgroundRole:
        return QBrush(toQColor(cell.backColor));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(toQtAlignment(cell.alignment));
    case Qt::DecorationRole: {
        const QPixmap pixmap = picture(cell.picture);
        // A null pixmap becomes an empty variant, so that the delegate draws no picture.
        return pixmap.isNull() ? QVariant() : QVariant(pixmap);
    }
    case PictureAlignmentRole:
        return QVariant::fromValue(toQtAlignment(cell.pictureAlignment));
    default:
        return {};
    }
}

QVariant QtCellGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    return cellData(grid_.cell(gridRow(index.row()), index.column()), role);
}

// The header shows the fixed row 0; its back colour is left to the style.
QVariant QtCellGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || grid_.fixedRows() == 0 || role == Qt::BackgroundRole)
        return {};
    return cellData(grid_.cell(0, section), role);
}

void QtCellGridModel::gridReset()
{
    beginResetModel();
    shownRows_ = std::max(grid_.rows() - grid_.fixedRows(), 0);
    shownCols_ = grid_.cols();
    endResetModel();
}

void QtCellGridModel::gridRowsInserted(int first, int last)
{
    const int from = std::max(viewRow(first), 0);
    const int to = viewRow(last);
    // Only rows appended after the last known one are inserted singly. With one fixed row and 10
    // shown rows, new grid rows 11 to 12 map to 10 to 11, and the count becomes 12.
    if (to < from || from != shownRows_) {
        gridReset();
        return;
    }
    beginInsertRows({}, from, to);
    shownRows_ = to + 1;
    endInsertRows();
}

void QtCellGridModel::gridRowsRemoved(int first, int last)
{
    const int from = std::max(viewRow(first), 0);
    const int to = viewRow(last);
    // Only a range ending at the last known row is removed in place; the rows before it keep their
    // numbers, so `from` is the new count.
    if (to < from || to != shownRows_ - 1) {
        gridReset();
        return;
    }
    beginRemoveRows({}, from, to);
    shownRows_ = from;
    endRemoveRows();
}

void QtCellGridModel::gridCellsChanged(int top, int left, int bottom, int right)
{
    // Fixed rows belong to the header; a range that spans both is signalled twice, with its view
    // part clamped to the known rows.
    if (top < grid_.fixedRows())
        emit headerDataChanged(Qt::Horizontal, left, right);
    const int from = std::max(viewRow(top), 0);
    const int to = std::min(viewRow(bottom), shownRows_ - 1);
    if (from <= to && left <= right && right < shownCols_)
        emit dataChanged(index(from, left), index(to, right));
}

} // namespace tvo
