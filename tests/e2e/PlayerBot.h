#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <random>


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
        QString pictures = QStringLiteral("e2e"); // the start of the names of the PNGs kept on a real screen
    };
    PlayerBot(QWidget& window, Setup setup);

    // Starts a new race from the toolbar's NewGame and plays until the podium.
    void startNewGame();
    // Plays on the game shown in the window until the podium.
    void playOn();
    // Stops at the start of the first turn of this round shown in the window's caption, the
    // die offered and no roll showing (0: never); the hook runs with no dialog open and no
    // action pending.
    void stopAtRound(int round, std::function<void()> hook);
    // Stops in the first move of this round or a later one in which the bot has plotted
    // this many spaces, the move frame shown; the hook as above.
    void stopInMove(int round, int spaces, std::function<void()> hook);
    // Saves the game from the toolbar's SaveGame, typing the name into the file dialog, and
    // ends the program with Game > Exit; the bot then waits.
    void saveAndExit(const QString& fileName);
    // Goes on in another main window: opens the game of Game > "MnuRecentGame(index)" there
    // and plays it on until the podium.
    void openRecentAndPlayOn(QWidget& window, int index);
    // True once the window the bot plays in is closed.
    bool windowClosed() const { return !window_ || !window_->isVisible(); }

    bool finished() const { return !podium_.isEmpty(); }
    const QStringList& podium() const { return podium_; }  // the three names of the podium
    const QStringList& messageTexts() const { return texts_; }
    QString failure() const { return failure_; }
    // On a real screen: keeps a picture of the widget beside the test program, named after
    // the setup's pictures and the step.
    void keepPicture(QWidget& widget, const QString& step);
    // The names of the PNGs kept, in the order taken (none offscreen).
    const QStringList& pictures() const { return pictures_; }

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
    bool atStop() const;
    bool runErrand();
    bool clickToolbar(const QString& key);
    bool chooseMenuItem(const QString& menu, const QString& item);
    void answerFileDialog(QWidget& dialog);

    QPointer<QWidget> window_;
    Setup setup_;
    std::mt19937 rng_; // gears and answers; the ticks fall between the window's timers
    QTimer timer_;
    int depth_ = 0;       // actions running, one inside the other's dialog
    bool pending_ = false; // an action posted and not yet started
    int idle_ = 0;
    bool newGameAsked_ = false;
    int stopRound_ = 0;
    int stopSpaces_ = -1;   // spaces plotted at the stop; -1: at the roll
    int spacesPlotted_ = 0; // by the bot's clicks in the move shown
    std::function<void()> stopHook_;
    std::deque<std::function<bool()>> errands_; // commands outside the race, one a tick
    bool inErrand_ = false;    // an errand runs: its dialogs are not the race's
    QString fileName_;         // typed into the next save dialog
    QStringList pictures_;
    QStringList podium_;
    QStringList texts_;
    QString failure_;
};

} // namespace tvo::test
