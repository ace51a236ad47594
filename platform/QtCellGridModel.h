#pragma once

#include "platform/CellGrid.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QPixmap>

#include <functional>

namespace tvo {

// Gives the picture numbered n of a picture list, or a null pixmap when there is none.
using PictureSource = std::function<QPixmap(int number)>;

Qt::Alignment toQtAlignment(CellAlignment alignment);
QFont toQFont(const CellFont& font);

// Presents a CellGrid to Qt's item views. The grid's fixed rows become the horizontal
// header, so view row r is grid row r + fixedRows(). It only reads the grid; QtCellGrid
// tells it when the grid changed.
class QtCellGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The cell's picture alignment, a Qt::Alignment.
    static constexpr int PictureAlignmentRole = Qt::UserRole + 1;

    explicit QtCellGridModel(const CellGrid& grid, QObject* parent = nullptr);

    void setPictureSource(PictureSource source) { pictures_ = std::move(source); }
    QPixmap picture(int number) const;

    int gridRow(int viewRow) const { return viewRow + grid_.fixedRows(); }
    int viewRow(int gridRow) const { return gridRow - grid_.fixedRows(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Called by the view as the grid reports changes, in grid row numbers.
    void gridReset();
    void gridRowsInserted(int first, int last);
    void gridRowsRemoved(int first, int last);
    void gridCellsChanged(int top, int left, int bottom, int right);

private:
    QVariant cellData(const Cell& cell, int role) const;

    const CellGrid& grid_;
    PictureSource pictures_;
    int shownRows_ = 0;  // row count the attached views know
    int shownCols_ = 0;
};

} // namespace tvo
