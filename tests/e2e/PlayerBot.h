#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <random>

class QWidget;

namespace tvo::test {

// A player at the machine: every few milliseconds it looks at the game window or at the
// modal dialog over it and acts as a person would, with Qt Test mouse and key events on the
// widgets found by their object names. It reads only what is shown: visible frames, enabled
// buttons, the die label, message-box texts. Dialogs are answered at any depth of nested
// event loops; the game window is played only when no action of the bot is still running.
class PlayerBot : public QObject {
public:
    struct Setup {
        QString raceClass;
        QString raceType = QStringLiteral("1 Lap Race");
        QString track = QStringLiteral("Kestrel Bay");
        int drivers = 3;
        int topGear = 3; // a careful driver: few tires blown in the corners
        unsigned seed = 1;
    };
    PlayerBot(QWidget& window, Setup setup);

    // Starts a new race from the toolbar's NewGame and plays until the podium.
    void startNewGame();
    // Plays on the game shown in the window until the podium.
    void playOn();
    // Stops at the start of the first turn of this round shown in the window's caption
    // (0: never); the hook runs with no dialog open and no action pending.
    void stopAtRound(int round, std::function<void()> hook);

    bool finished() const { return !podium_.isEmpty(); }
    const QStringList& podium() const { return podium_; }  // the three names of the podium
    const QStringList& messageTexts() const { return texts_; }
    QString failure() const { return failure_; }

private:
    void tick();
    void act(std::function<void()> action);
    void playWindow();
    void answerModal(QWidget& modal);
    void setUpNewGame(QWidget& dialog);
    QString fillNewGame(QWidget& dialog);
    void answerMessageBox(QWidget& box);
    void readPodium(QWidget& podium);
    bool playTurn();
    bool playMove();
    bool playDie();
    int nextGear();
    template <typename W> W* shown(const QString& name) const;

    QWidget& window_;
    Setup setup_;
    std::mt19937 rng_; // gears and answers; the ticks fall between the window's timers
    QTimer timer_;
    int depth_ = 0;       // actions running, one inside the other's dialog
    bool pending_ = false; // an action posted and not yet started
    int idle_ = 0;
    bool newGameAsked_ = false;
    int stopRound_ = 0;
    std::function<void()> stopHook_;
    QStringList podium_;
    QStringList texts_;
    QString failure_;
};

} // namespace tvo::test
