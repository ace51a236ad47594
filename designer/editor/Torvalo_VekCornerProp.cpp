/*
 * Lays out four rows of label and edit box and moves their texts in and out as one CornerForm, in
 * which entry i belongs to box i. OK sends the current texts through the callback given at
 * construction, and the answer decides whether the window hides or points the user back to a box.
 * The texts are not parsed or checked here, so rules about numbers belong to the callback.
 */
#include "designer/editor/Torvalo_VekCornerProp.h"

#include "platform/QtSelectOnFocus.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tvo {

namespace {
constexpr std::array<const char*, 4> Labels = {"Corner Name", "Required Stops", "Longest Path", "Shortest Path"};
constexpr int NumberBoxWidth = 60;
constexpr int NameBoxWidth = 180;

QString arrayName(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }
} // namespace

Torvalo_VekCornerProp::Torvalo_VekCornerProp(QWidget* owner, Accept accept)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , accept_(std::move(accept))
{
    setObjectName(QStringLiteral("Torvalo_VekCornerProp"));
    setWindowTitle(QStringLiteral("Corner Properties"));
    setModal(false);
    auto* grid = new QGridLayout(this);
    for (int row = 0; row < 4; ++row) {
        auto* label = new QLabel(QString::fromUtf8(Labels[static_cast<std::size_t>(row)]));
        label->setObjectName(arrayName("CornerPropLbl", row));
        auto* box = new QLineEdit;
        box->setObjectName(arrayName("CornerPropTxt", row));
        box->setFixedWidth(row == 0 ? NameBoxWidth : NumberBoxWidth);
        selectAllOnFocus(*box);
        boxes_[static_cast<std::size_t>(row)] = box;
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1, Qt::AlignLeft);
    }
    ok_ = new QPushButton(QStringLiteral("OK"));
    ok_->setObjectName(QStringLiteral("OKBtn"));
    ok_->setDefault(true);
    grid->addWidget(ok_, 4, 1, Qt::AlignRight);
    connect(ok_, &QPushButton::clicked, this, [this] { okClicked(); });
}

void Torvalo_VekCornerProp::fill(const CornerForm& form)
{
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(QString::fromStdString(form[i]));
}

CornerForm Torvalo_VekCornerProp::form() const
{
    CornerForm form;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        form[i] = boxes_[i]->text().toStdString();
    return form;
}

// The callback must be set, since calling an empty std::function throws. Hiding keeps the window
// and its texts, so fill() has to run before it is shown for another corner.
void Torvalo_VekCornerProp::okClicked()
{
    const std::optional<int> refused = accept_(form());
    if (!refused) {
        hide();
        return;
    }
    // An answer of 2 focuses the Longest Path box; an index outside 0 to 3 makes at() throw.
    QLineEdit* box = boxes_.at(static_cast<std::size_t>(*refused));
    box->setFocus();
    box->selectAll();
}

bool Torvalo_VekCornerProp::event(QEvent* event)
{
    // Each activation, not just the first, puts the focus back on the name box.
    if (event->type() == QEvent::WindowActivate)
        boxes_[0]->setFocus();
    return QDialog::event(event);
}

} // namespace tvo
