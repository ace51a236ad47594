/*
 * Builds and runs the About dialog: pictures and four lines of text in a fixed-size grid, centred
 * over the owner each time it is shown. Clicks on the labels arrive through an event filter and
 * clicks between them through mousePressEvent, and both accept the dialog. Losing the activation
 * accepts it as well, but only after it has once been active.
 */
#include "designer/editor/Torvalo_VekAbout.h"

#include "pictures/Pictures.h"
#include "platform/Version.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace tvo {

namespace {

// The label starts without a parent; the dialog becomes its owner when it is added to the grid.
QLabel* pictureLabel(const QPixmap& pixmap, const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QString::fromUtf8(name));
    label->setPixmap(pixmap);
    return label;
}

} // namespace

Torvalo_VekAbout::Torvalo_VekAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Torvalo_VekAbout"));
    setWindowTitle(QStringLiteral("About Torvalo Track Designer"));
    setModal(true);
    const qreal dpr = devicePixelRatioF();
    // The loop below and aboutText_ both count on exactly four texts, the title first.
    const QStringList texts = {
        QStringLiteral("Torvalo Track Designer"),
        QStringLiteral("Lays out the lanes, pits, corners and scenery of race tracks and saves them as track "
                       "files for the Torvalo motor-racing board game."),
        QStringLiteral("Version ") + QString::fromStdString(designerVersion.text()),
        QStringLiteral("Written by the Torvalo developers."),
    };
    auto* words = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(texts[i]);
        label->setObjectName(QStringLiteral("AboutText(%1)").arg(i));
        label->setWordWrap(true);
        aboutText_[static_cast<std::size_t>(i)] = label;
        words->addWidget(label);
    }
    QFont bold = aboutText_[0]->font();
    bold.setBold(true);
    aboutText_[0]->setFont(bold);
    words->addStretch();

    auto* grid = new QGridLayout(this);
    grid->addWidget(pictureLabel(windowImage(QStringLiteral("VekSplash"), dpr), "TorvaloLogo"), 0, 0, 1, 2);
    grid->addWidget(pictureLabel(programIconImage(QStringLiteral("TVO_Vek"), dpr), "IconImage"), 1, 0, Qt::AlignTop);
    grid->addLayout(words, 1, 1);
    grid->addWidget(pictureLabel(windowImage(QStringLiteral("MakerLogo"), dpr), "ZelkarLogo"), 2, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    // Ties the dialog's size to the layout's size hint, so the user can't resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // Must follow the filling of the grid, because only then are the labels children of the dialog
    // and found here.
    for (QLabel* label : findChildren<QLabel*>())
        label->installEventFilter(this);
}

bool Torvalo_VekAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        accept();
        // Ends the event here, so the same click does not go on to the label or the dialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Torvalo_VekAbout::mousePressEvent(QMouseEvent*) { accept(); }

void Torvalo_VekAbout::changeEvent(QEvent* event)
{
    // The change is also reported when the dialog gains the activation. wasActive_ keeps it from
    // closing on a change that comes before it was first active, and lets the next loss close it.
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            wasActive_ = true;
        else if (wasActive_)
            accept();
    }
    QDialog::changeEvent(event);
}

void Torvalo_VekAbout::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // rect().center() is the offset from the corner to the middle: with the owner's centre at
    // (500, 400), a 300 by 200 dialog goes to (500 - 149, 400 - 99) = (351, 301).
    if (QWidget* owner = parentWidget())
        move(owner->frameGeometry().center() - rect().center());
}

} // namespace tvo
