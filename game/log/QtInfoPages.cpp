/*
 * Switches the info panel between its pages. Each change, from a button or from a caller, goes
 * through show, which updates the active page, the button styles, the visible page and the focus
 * together, so they cannot drift apart. A button, its page and its InfoPage value share one index,
 * and that common order is what ties them together.
 */
#include "game/log/QtInfoPages.h"

#include <QPushButton>
#include <QWidget>

namespace tvo {

namespace {

constexpr std::array<const char*, 3> ToolTips{"Click to show the Game Log", "Click to show the Current Standings",
                                              "Click to show the Starting Grid"};

// Style sheets ignore the palette, so the yellow of the active button is one.
constexpr const char* ActiveButton = "QPushButton { background-color: #ffff00; color: #000000; }";

} // namespace

QtInfoPages::QtInfoPages(std::array<QPushButton*, 3> buttons, std::array<QWidget*, 3> pages, QWidget* focusTarget,
                         QObject* parent)
    : QObject(parent), buttons_(buttons), pages_(pages), focusTarget_(focusTarget)
{
    // The lambda copies i, because the loop variable is gone by the time of a click; button 1, for
    // example, casts to InfoPage::CurrStand.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setToolTip(QString::fromLatin1(ToolTips[i]));
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { show(static_cast<InfoPage>(i)); });
    }
    show(InfoPage::StartGrid);
}

void QtInfoPages::show(InfoPage page)
{
    active_ = page;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const bool shown = static_cast<InfoPage>(i) == page;
        buttons_[i]->setStyleSheet(shown ? QString::fromLatin1(ActiveButton) : QString());
        pages_[i]->setVisible(shown);
    }
    if (focusTarget_)
        focusTarget_->setFocus(Qt::OtherFocusReason);
}

void QtInfoPages::setCurrStandCaption(const QString& caption)
{
    buttons_[static_cast<std::size_t>(InfoPage::CurrStand)]->setText(caption);
}

} // namespace tvo
