/*
 * Builds a frameless window of clickable pictures and returns which one was pressed. Each choice
 * picture stores its value in choice_ and accepts the dialog, which ends the modal run in choose;
 * the logo merely calls the About action. startWindowLayout fits the height and the last picture's
 * place to whether there is a recent game.
 */
#include "game/shell/Torvalo_Start.h"

#include "game/shell/QtPictureLabel.h"
#include "pictures/Pictures.h"
#include "platform/QtDialogLayout.h"

namespace tvo {

Torvalo_Start::Torvalo_Start(QWidget* owner, bool hasRecentGame, std::function<void()> showAbout)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Torvalo_Start"));
    // The selector names this dialog, so the black background does not spread to its children.
    setStyleSheet(QStringLiteral("QDialog#Torvalo_Start { background: #000000; }"));
    const StartWindowLayout layout = startWindowLayout(hasRecentGame);
    fixTwipsSize(this, 3120, layout.height);
    QtPictureLabel* logo = picture("LogoImage", "StartLogo", 60, "");
    // The press does not accept the dialog, so the window stays open; an empty function is allowed
    // and does nothing.
    connect(logo, &QtPictureLabel::pressed, this, [showAbout = std::move(showAbout)] {
        if (showAbout)
            showAbout();
    });
    // The fixed tops are 1020 twips apart and the pictures 960 high, leaving gaps of 60. Check
    // E-Mail takes its top from the layout.
    const struct {
        const char* name;
        const char* key;
        int top;
        const char* tip;
        StartChoice choice;
    } choices[] = {
        {"NewGameImage", "StartNew", 1320, "Start a New Game", StartChoice::New},
        {"LoadGameImage", "StartLoad", 2340, "Load an existing Game", StartChoice::Load},
        {"LoadLastGameImage", "StartLoadLast", 3360, "Load the Last Game Played", StartChoice::LoadLast},
        {"CheckEmailImage", "StartCheckEmail", layout.checkEmailTop, "Check Inbox for new E-Mail Game",
         StartChoice::CheckEMail},
    };
    for (const auto& c : choices) {
        QtPictureLabel* image = picture(c.name, c.key, c.top, c.tip);
        // The choice is captured by value because the table is gone once the constructor returns.
        connect(image, &QtPictureLabel::pressed, this, [this, choice = c.choice] {
            choice_ = choice;
            accept();
        });
        // The picture is created in either case and merely hidden when the layout leaves it out.
        if (c.choice == StartChoice::LoadLast)
            image->setVisible(layout.loadLastShown);
    }
}

QtPictureLabel* Torvalo_Start::picture(const char* name, const char* key, int top, const char* tip)
{
    auto* image = new QtPictureLabel(this);
    image->setObjectName(QString::fromLatin1(name));
    placeTwips(image, 60, top, 3000, 960);
    image->setPixmap(windowImage(QString::fromLatin1(key), devicePixelRatioF()));
    image->setScaledContents(true);
    image->setCursor(Qt::PointingHandCursor);
    if (*tip)
        image->setToolTip(QString::fromLatin1(tip));
    return image;
}

// Esc rejects the dialog without setting choice_, so a window left that way on its first run
// returns no choice.
std::optional<StartChoice> Torvalo_Start::choose()
{
    centreOver(this, parentWidget());
    exec();
    hide();
    return choice_;
}

} // namespace tvo
