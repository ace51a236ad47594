/*
 * Shows four properties of a corner as rows of a bold caption and a plain value. The constructor
 * creates the rows and keeps the value labels in values_, and fill() then writes the texts by
 * position, so the caller must pass them in the order of the captions. fill() belongs before
 * showing the dialog, as the labels start with a stand-by text.
 */
#include "game/shell/Torvalo_CornerProp.h"

#include "platform/QtDialogLayout.h"

#include <QLabel>
#include <QPushButton>

namespace tvo {

Torvalo_CornerProp::Torvalo_CornerProp(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Torvalo_CornerProp"));
    setWindowTitle(QStringLiteral("Corner Properties"));
    fixTwipsSize(this, 3735, 1680);
    const char* captions[] = {"Corner Name", "Required Stops", "Longest Path", "Shortest Path"};
    for (int i = 0; i < 4; ++i) {
        // Rows are 360 twips apart, with tops at 180, 540, 900 and 1260.
        const int top = 180 + i * 360;
        auto* text = new QLabel(QString::fromLatin1(captions[i]), this);
        text->setObjectName(controlName("CornerPropLbl", i));
        text->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placeTwips(text, 60, top, 1395, 255);
        auto* shown = new QLabel(QStringLiteral("Corner Name"), this);
        // Captions take the indexes 0 to 3 and values 4 to 7, so row 2 has labels 2 and 6.
        shown->setObjectName(controlName("CornerPropLbl", i + 4));
        shown->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25));
        // The name gets the wide label. The others end at 1560 + 1095 = 2655, which keeps the last
        // row clear of the OK button starting at 2700.
        placeTwips(shown, 1560, top, i == 0 ? 2115 : 1095, 255);
        values_[static_cast<std::size_t>(i)] = shown;
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    placeTwips(ok, 2700, 1200, 975, 375);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void Torvalo_CornerProp::fill(const std::array<std::string, 4>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        values_[i]->setText(QString::fromStdString(values[i]));
}

} // namespace tvo
