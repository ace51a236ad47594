#include "PlayerBot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <utility>

namespace tvo::test {
namespace {

constexpr int TickMs = 5;
constexpr int IdleTicksAllowed = 4000; // 20 s with nothing to do: the window is stuck

void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(widget, button, Qt::NoModifier, widget->rect().center());
}

// Moves a combo box with the Down key until it shows `text` (the Down key emits activated).
bool chooseByKeys(QComboBox* combo, const QString& text)
{
    if (!combo) return false;
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i <= combo->count() && !combo->currentText().startsWith(text); ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    return combo->currentText().startsWith(text);
}

} // namespace

PlayerBot::PlayerBot(QWidget& window, Setup setup) : window_(&window), setup_(std::move(setup)), rng_(setup_.seed)
{
    timer_.setInterval(TickMs);
    connect(&timer_, &QTimer::timeout, this, &PlayerBot::tick);
}

void PlayerBot::startNewGame()
{
    newGameAsked_ = true;
    timer_.start();
}

void PlayerBot::playOn() { timer_.start(); }

void PlayerBot::saveAndExit(const QString& fileName)
{
    fileName_ = fileName;
    errands_ = {[this] { return clickToolbar(QStringLiteral("SaveGame")); },
                [this] { return chooseMenuItem(QStringLiteral("MnuGame"), QStringLiteral("MnuExit")); }};
    timer_.start();
}

void PlayerBot::openRecentAndPlayOn(QWidget& window, int index)
{
    window_ = &window;
    idle_ = 0;
    errands_ = {[this, index] {
        return chooseMenuItem(QStringLiteral("MnuGame"), QStringLiteral("MnuRecentGame(%1)").arg(index));
    }};
    timer_.start();
}

void PlayerBot::keepPicture(QWidget& widget, const QString& step)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    const QString name = setup_.pictures + QLatin1Char('-') + step + QStringLiteral(".png");
    if (widget.grab().save(name)) pictures_ << name;
}

void PlayerBot::stopAtRound(int round, std::function<void()> hook)
{
    stopRound_ = round;
    stopSpaces_ = -1;
    stopHook_ = std::move(hook);
}

void PlayerBot::stopInMove(int round, int spaces, std::function<void()> hook)
{
    stopAtRound(round, std::move(hook));
    stopSpaces_ = spaces;
}

bool PlayerBot::atStop() const
{
    const QRegularExpressionMatch round = QRegularExpression(QStringLiteral("Round (\\d+)")).match(window_->windowTitle());
    if (!round.hasMatch() || round.captured(1).toInt() < stopRound_) return false;
    if (stopSpaces_ >= 0) return shown<QWidget>(QStringLiteral("MoveFrm")) && spacesPlotted_ >= stopSpaces_;
    return shown<QWidget>(QStringLiteral("BigDieFrm")) && !shown<QWidget>(QStringLiteral("DieRollLbl"));
}

template <typename W> W* PlayerBot::shown(const QString& name) const
{
    W* widget = window_ ? window_->findChild<W*>(name) : nullptr;
    return widget && widget->isVisible() ? widget : nullptr;
}

void PlayerBot::tick()
{
    if (finished() || !failure_.isEmpty() || windowClosed()) return timer_.stop();
    if (pending_) return;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        idle_ = 0;
        act([this, box = QPointer<QWidget>(modal)] {
            if (box && box == QApplication::activeModalWidget()) answerModal(*box);
        });
    } else if (depth_ == 0) {
        act([this] { playWindow(); });
    }
}

// Runs an action from a timer of its own: an action that opens a modal dialog waits in the
// dialog's event loop, where the bot's own timer goes on ticking.
void PlayerBot::act(std::function<void()> action)
{
    pending_ = true;
    QTimer::singleShot(0, this, [this, action = std::move(action)] {
        pending_ = false;
        ++depth_;
        action();
        --depth_;
    });
}

void PlayerBot::playWindow()
{
    if (QApplication::activeModalWidget()) return;
    if (newGameAsked_) {
        newGameAsked_ = false;
        clickToolbar(QStringLiteral("NewGame"));
    } else if (runErrand() || playTurn()) {
        idle_ = 0;
    } else if (++idle_ > IdleTicksAllowed) {
        failure_ = QStringLiteral("the window waits with nothing to press: ") + window_->windowTitle();
    }
}

// The next command outside the race; its dialogs are answered while it runs.
bool PlayerBot::runErrand()
{
    if (errands_.empty()) return false;
    const std::function<bool()> errand = std::move(errands_.front());
    errands_.pop_front();
    inErrand_ = true;
    if (!errand()) errands_.clear();
    inErrand_ = false;
    return true;
}

bool PlayerBot::clickToolbar(const QString& key)
{
    auto* bar = window_->findChild<QToolBar*>(QStringLiteral("TorvaloToolbar"));
    QAction* action = window_->findChild<QAction*>(key);
    QWidget* button = bar && action ? bar->widgetForAction(action) : nullptr;
    if (!button || !button->isVisible() || !button->isEnabled()) {
        failure_ = QStringLiteral("no %1 button to press on the toolbar").arg(key);
        return false;
    }
    click(button);
    return true;
}

// Opens the menu with a click on its title in the menu bar, then clicks the item.
bool PlayerBot::chooseMenuItem(const QString& menuName, const QString& itemName)
{
    auto* bar = window_->findChild<QMenuBar*>();
    auto* menu = window_->findChild<QMenu*>(menuName);
    QAction* item = menu ? menu->findChild<QAction*>(itemName) : nullptr;
    if (!bar || !item || !item->isVisible() || !item->isEnabled()) {
        failure_ = QStringLiteral("no %1 to choose in the menu %2").arg(itemName, menuName);
        return false;
    }
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    if (!menu->isVisible()) {
        failure_ = QStringLiteral("the menu %1 does not open").arg(menuName);
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    return true;
}

void PlayerBot::answerModal(QWidget& modal)
{
    const QString name = modal.objectName();
    if (name == QLatin1String("Torvalo_NewGame")) return setUpNewGame(modal);
    if (name == QLatin1String("Torvalo_Results")) return readPodium(modal);
    if (qobject_cast<QFileDialog*>(&modal)) return answerFileDialog(modal);
    if (auto* pits = modal.findChild<QPushButton*>(QStringLiteral("RollStartGridBtn")); pits && pits->isVisible())
        return click(pits);
    if (qobject_cast<QMessageBox*>(&modal)) return answerMessageBox(modal);
    failure_ = QStringLiteral("a dialog the player cannot answer: ") + modal.windowTitle();
}

void PlayerBot::setUpNewGame(QWidget& dialog)
{
    const QString problem = fillNewGame(dialog);
    if (!problem.isEmpty()) {
        failure_ = QStringLiteral("New Game: ") + problem;
        click(dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn")));
        return;
    }
    click(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")));
}

// Chooses the game, then the first and the last teams of the list, two drivers each and one driver left
// out for an odd count; says what could not be chosen.
QString PlayerBot::fillNewGame(QWidget& dialog)
{
    auto combo = [&](const QString& name) { return dialog.findChild<QComboBox*>(name); };
    const std::pair<const char*, QString> lists[] = {{"GameTypeCombo", QStringLiteral("Local")},
                                                     {"RaceClassCombo", setup_.raceClass},
                                                     {"RaceTypeCombo", setup_.raceType},
                                                     {"TrackCombo", setup_.track}};
    for (const auto& [name, text] : lists)
        if (!chooseByKeys(combo(QString::fromLatin1(name)), text)) return QStringLiteral("no \"%1\" in %2").arg(text, name);
    const int teams = (setup_.drivers + 1) / 2;
    for (int slot = 0; slot < teams; ++slot) {
        QComboBox* team = combo(QStringLiteral("TeamCombo(%1)").arg(slot));
        if (!team || team->count() <= slot + 1) return QStringLiteral("too few teams");
        // A team chosen in another slot is refused, so the later slots count up from the end.
        QTest::keyClick(team, slot == 0 ? Qt::Key_Down : Qt::Key_End);
        for (int up = 1; up < slot; ++up) QTest::keyClick(team, Qt::Key_Up);
        if (team->currentIndex() == 0) return QStringLiteral("team %1 not taken").arg(slot);
    }
    for (int k = 0; k < 2 * teams; ++k) {
        auto* check = dialog.findChild<QCheckBox*>(QStringLiteral("TeamChk(%1)").arg(k));
        if (!check || !check->isEnabled())
            return QStringLiteral("driver %1 cannot be chosen (team \"%2\")").arg(k).arg(combo(QStringLiteral("TeamCombo(%1)").arg(k / 2))->currentText());
        if (check->isChecked() != (k < setup_.drivers)) QTest::keyClick(check, Qt::Key_Space);
        if (check->isChecked() != (k < setup_.drivers)) return QStringLiteral("driver %1 does not follow Space").arg(k);
    }
    return {};
}

void PlayerBot::answerMessageBox(QWidget& modal)
{
    auto& box = static_cast<QMessageBox&>(modal);
    texts_ << box.windowTitle() + QStringLiteral(": ") + box.text();
    // Saving and opening ask nothing and report nothing when they work.
    if (inErrand_) failure_ = QStringLiteral("a message while saving or opening: ") + texts_.last();
    QAbstractButton* button = box.button(QMessageBox::Ok);
    if (!button && inErrand_) button = box.button(QMessageBox::No);
    if (!button) button = box.button(rng_() % 2 == 0 ? QMessageBox::Yes : QMessageBox::No);
    if (!button) {
        failure_ = QStringLiteral("a message box without Ok, Yes or No: ") + box.text();
        return;
    }
    click(button);
}

void PlayerBot::readPodium(QWidget& podium)
{
    QStringList names;
    for (const char* place : {"FirstPlaceLbl(2)", "SecondPlaceLbl(2)", "ThirdPlaceLbl(2)"}) {
        auto* label = podium.findChild<QLabel*>(QString::fromLatin1(place));
        names << (label && label->isVisible() ? label->text() : QString());
    }
    podium_ = names;
    timer_.stop();
    keepPicture(podium, QStringLiteral("podium"));
    click(podium.findChild<QPushButton*>(QStringLiteral("OKBtn")));
}

// Types the name over the one proposed and presses Enter; with no name to type, Escape.
void PlayerBot::answerFileDialog(QWidget& dialog)
{
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name || fileName_.isEmpty()) {
        failure_ = QStringLiteral("a file dialog with no name to type: ") + dialog.windowTitle();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return;
    }
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, std::exchange(fileName_, QString()));
    keepPicture(dialog, QStringLiteral("file-dialog"));
    QTest::keyClick(name, Qt::Key_Return);
}

bool PlayerBot::playTurn()
{
    if (stopRound_ > 0 && atStop()) {
        stopRound_ = 0;
        timer_.stop();
        stopHook_();
        return true;
    }
    return playMove() || playDie();
}

bool PlayerBot::playMove()
{
    if (!shown<QWidget>(QStringLiteral("MoveFrm"))) return false;
    if (auto* accept = shown<QPushButton>(QStringLiteral("AcceptMoveBtn")); accept && accept->isEnabled()) {
        spacesPlotted_ = 0;
        click(accept);
        return true;
    }
    for (int b : {1, 0, 2}) {
        auto* move = shown<QAbstractButton>(QStringLiteral("MoveBtn%1").arg(b));
        if (move && move->isEnabled()) {
            ++spacesPlotted_;
            click(move);
            return true;
        }
    }
    if (auto* reset = shown<QPushButton>(QStringLiteral("ResetMoveBtn")); reset && reset->isEnabled()) {
        spacesPlotted_ = 0;
        click(reset);
        return true;
    }
    return false;
}

// One gear up or down from the one framed on the driver card, or the same, up to the top
// gear of the setup; the first gear
// when none is framed.
int PlayerBot::nextGear()
{
    int current = 0;
    for (int g = 1; g <= 6 && current == 0; ++g)
        if (shown<QWidget>(QStringLiteral("GearFrame%1").arg(g))) current = g;
    if (current == 0) return 1;
    const int step = static_cast<int>(rng_() % 3) - 1;
    const int next = std::min(current + step, setup_.topGear);
    return shown<QWidget>(QStringLiteral("GearImage%1").arg(next)) ? next : current;
}

// A roll: first a right click on the die ends a running pause; when the die is still
// offered and shows no roll, a gear is chosen by a click on its picture and the die is
// rolled. A roll showing waits out its pause: a gear drawn then would be refused, and how
// many ticks fall in a pause depends on the timers, so the draws would not repeat.
bool PlayerBot::playDie()
{
    QWidget* die = shown<QWidget>(QStringLiteral("BigDieImage"));
    if (!die) return false;
    click(die, Qt::RightButton);
    if (QApplication::activeModalWidget() || !(die = shown<QWidget>(QStringLiteral("BigDieImage"))) ||
        shown<QWidget>(QStringLiteral("DieRollLbl")))
        return true;
    if (QWidget* gear = shown<QWidget>(QStringLiteral("GearImage%1").arg(nextGear()))) click(gear);
    if (!QApplication::activeModalWidget() && (die = shown<QWidget>(QStringLiteral("BigDieImage")))) click(die);
    return true;
}

} // namespace tvo::test
