#pragma once

#include <QObject>
#include <QString>

#include <array>

class QPushButton;
class QWidget;

namespace tvo {

// The pages of the info panel, in the order of their buttons.
enum class InfoPage { GameLog = 0, CurrStand = 1, StartGrid = 2 };

// One of the three grids of the info panel is shown at a time, the one whose button is
// yellow; the others' buttons have the button face. A button press shows its page and
// gives the keyboard back to the main window, so the key commands keep working. The
// starting grid is the page at first.
class QtInfoPages : public QObject {
    Q_OBJECT
public:
    QtInfoPages(std::array<QPushButton*, 3> buttons, std::array<QWidget*, 3> pages, QWidget* focusTarget,
                QObject* parent = nullptr);

    void show(InfoPage page);
    void ShowGameLog() { show(InfoPage::GameLog); }
    void ShowCurrStand() { show(InfoPage::CurrStand); }
    void ShowStartGrid() { show(InfoPage::StartGrid); }
    InfoPage active() const { return active_; }
    bool isActive(InfoPage page) const { return active_ == page; }

    // "Current Standings", or "Race Results" once the race is over.
    void setCurrStandCaption(const QString& caption);

private:
    std::array<QPushButton*, 3> buttons_;
    std::array<QWidget*, 3> pages_;
    QWidget* focusTarget_;
    InfoPage active_ = InfoPage::StartGrid;
};

} // namespace tvo
