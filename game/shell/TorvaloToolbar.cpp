/*
 * Fills the toolbar from the toolbarEntries() table and works on the entries afterwards by key or
 * by position. The constructor appends one action per row to actions_, so index i means the same
 * entry in the table and in actions_; the lookup and the two show methods depend on that match.
 * Clicks leave through buttonClick with the entry's key, and nothing here runs a command.
 */
#include "game/shell/TorvaloToolbar.h"

#include "game/shell/ToolbarEntries.h"
#include "pictures/Pictures.h"

#include <QAction>
#include <QActionGroup>

namespace tvo {

namespace {

constexpr int ToolbarHeight = 24;

QString text(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

} // namespace

TorvaloToolbar::TorvaloToolbar(QWidget* parent)
    : QToolBar(QStringLiteral("Toolbar"), parent)
    , modeGroup_(new QActionGroup(this))
{
    setObjectName(QStringLiteral("TorvaloToolbar"));
    setMovable(false);
    setFixedHeight(ToolbarHeight);
    setIconSize(QSize(16, 16));
    for (const GameToolbarEntry& entry : toolbarEntries()) {
        QAction* action = entry.style == ToolbarStyle::Separator
                              ? addSeparator()
                              : addAction(toolBarIcon(text(entry.key)), text(entry.description));
        action->setObjectName(text(entry.key));
        if (entry.style != ToolbarStyle::Separator)
            action->setToolTip(text(entry.toolTip));
        action->setCheckable(entry.style == ToolbarStyle::Check || entry.style == ToolbarStyle::Group);
        // A QActionGroup is exclusive by default, so checking one of these actions unchecks the
        // others.
        if (entry.style == ToolbarStyle::Group)
            modeGroup_->addAction(action);
        connect(action, &QAction::triggered, this, [this, key = text(entry.key)] { emit buttonClick(key); });
        actions_.push_back(action);
    }
    // setChecked() does not emit triggered, so this first selection sends no buttonClick.
    button("Select")->setChecked(true);
}

QAction* TorvaloToolbar::button(std::string_view key) const
{
    const auto entries = toolbarEntries();
    // An empty key matches nothing, so an entry without a key cannot be fetched by mistake.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!key.empty() && entries[i].key == key)
            return actions_[i];
    return nullptr;
}

void TorvaloToolbar::showBeforeFirstGame(bool emailGaming)
{
    const auto entries = toolbarEntries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        actions_[i]->setVisible(!isGameEntry(i) || shownBeforeFirstGame(entries[i].key, emailGaming));
    // Needs a "CheckMail" entry in the table, as button() returns null for an unknown key.
    button("CheckMail")->setEnabled(emailGaming);
}

void TorvaloToolbar::showGameEntries()
{
    const auto entries = toolbarEntries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (isGameEntry(i))
            actions_[i]->setVisible(!isMailEntry(entries[i].key) || mailEntriesVisible_);
}

void TorvaloToolbar::setMailEntriesVisible(bool visible)
{
    // Remembered so that a later showGameEntries() gives the mail entries this same state.
    mailEntriesVisible_ = visible;
    button("MailSeparator")->setVisible(visible);
    button("SendMail")->setVisible(visible);
}

} // namespace tvo
