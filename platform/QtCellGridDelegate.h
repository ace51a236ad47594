#pragma once

#include <QStyledItemDelegate>

namespace tvo {

// Paints one grid cell as the info grids expect: its back colour over the whole cell, its
// picture at the picture alignment (centred pictures sit in the middle of the cell, also
// when the cell has no text) and its text clipped to the cell. There is no selection or
// focus highlight, and nothing is editable.
class QtCellGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return nullptr;
    }
};

} // namespace tvo
