#pragma once

#include <QToolBar>

#include <string_view>
#include <vector>

class QActionGroup;

namespace tvo {

// The game window's toolbar: one action per entry of the toolbar table, named by its key.
// A click reports the entry's key through buttonClick; the window runs the command.
class TorvaloToolbar final : public QToolBar {
    Q_OBJECT
public:
    explicit TorvaloToolbar(QWidget* parent);

    // The entry of this key (a separator with a key included); null for none.
    QAction* button(std::string_view key) const;
    // Only the entries offered before the first game are shown.
    void showBeforeFirstGame(bool emailGaming);
    // Entries 3 to 22 shown, as each game is built or loaded; the mail pair keeps its own state.
    void showGameEntries();
    void setMailEntriesVisible(bool visible);
    QActionGroup* modeGroup() const { return modeGroup_; }

signals:
    void buttonClick(const QString& key);

private:
    std::vector<QAction*> actions_; // in the order of the table
    QActionGroup* modeGroup_;
    bool mailEntriesVisible_ = false;
};

} // namespace tvo
