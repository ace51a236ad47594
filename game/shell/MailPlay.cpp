/*
 * Mails the saved game file to the current car's address and opens game files that arrive in the
 * inbox. Sending records a step in the game, saves the file and mails the saved bytes, so the
 * order of those calls decides what the receiver gets. Receiving walks the unread messages, and
 * handle puts each game message through its checks before a file is written and opened.
 * CheckMailTick starts the same retrieval from a timer, and declined_ keeps later timer passes
 * from asking again about a message turned down on an earlier one.
 */
#include "game/shell/MailPlay.h"

#include "game/files/GameFileParser.h"
#include "game/files/RaceState.h"
#include "game/shell/GameFileMessage.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>

namespace tvo {

namespace {

// Binary mode keeps line endings as they are on disk. Only a failed open gives nullopt; an empty
// file gives an empty string.
std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

int checkMailInterval(const std::string& text)
{
    // std::from_chars does not skip leading blanks, so they are stepped over here.
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    double value = 0;
    std::from_chars(text.data() + at, text.data() + text.size(), value);
    // Text without a leading number leaves value at 0. The negated test also catches NaN, which
    // compares false with everything.
    if (!(value > 0))
        return 0;
    // The limit is applied before the cast, because converting a double too large for int is
    // undefined. "2.9" gives 2 and "40000" gives 32767.
    return value >= 32767 ? 32767 : static_cast<int>(value);
}

// The host, the transport and the boxes are kept as references, so they must outlive this object.
MailPlay::MailPlay(MailPlayHost& host, const MailTransport& transport, MessageBoxPort& boxes, Paths paths)
    : host_(host)
    , transport_(transport)
    , boxes_(boxes)
    , paths_(std::move(paths))
{
}

void MailPlay::GameFileSend()
{
    if (host_.currentGameFile().empty()) {
        const auto chosen = host_.chooseSavePath();
        host_.repaint();
        if (!chosen)
            return;
    }
    // Read only after the dialog, since the path chosen there becomes the current game file.
    const std::string path = host_.currentGameFile();
    const RaceState& race = host_.race();
    const Car* car = race.car(race.CurrCar);
    const std::string address = car ? car->EMail : std::string();
    if (!isPlainMailAddress(address)) {
        failSend(address, "That is not a plain e-mail address, so nothing was recorded or sent.");
        return;
    }
    const std::string mailStep = "MAIL SENT " + address;
    // The step is recorded before the save, so the mailed file contains it. If the last step
    // already names this address, as when the same turn is sent again, no second one is added. The
    // test for a negative CurrStep comes first, so the log is not asked for a step that does not
    // exist.
    if (race.CurrStep < 0 || race.GameLog.step(race.CurrRound, race.CurrStep) != mailStep)
        host_.DoGameStep(mailStep);
    if (!host_.GameFileSave(path)) {
        failSend(address, "The game file could not be saved.");
        return;
    }
    if (sendTo(address, gameFileTitle(path)))
        boxes_.MsgBox("The game file: " + gameFileTitle(path) + "\r\nhas been sent to: " + address,
                      vbOKOnly | vbInformation, GameFileSentTitle);
    host_.repaint();
}

// Sends the saved file; true when a box should confirm it (a composer's outcome is unknown).
bool MailPlay::sendTo(const std::string& address, const std::string& title)
{
    const std::string path = host_.currentGameFile();
    const auto bytes = readFile(path);
    if (!bytes) {
        failSend(address, "The saved game file could not be read.");
        return false;
    }
    const OutgoingMail mail = gameFileMail(host_.localEMail(), address, title, *bytes);
    // When the composer takes the message, the outcome is unknown and false keeps the confirmation
    // box away. When it does not, control falls through to the direct send below.
    if (host_.showMessageBeforeSending() &&
        transport_.compose(address, mail.subject, cp1252ToUtf8(mail.body), path))
        return false;
    const SendOutcome outcome = transport_.send(mail);
    if (!outcome.sent)
        failSend(address, outcome.reason);
    return outcome.sent;
}

void MailPlay::failSend(const std::string& address, const std::string& reason)
{
    std::string text = "The game file could not be sent to: " + address + "\r\n" + reason;
    if (!host_.currentGameFile().empty())
        text += "\r\nThe game is saved in: " + host_.currentGameFile() + "\r\nYou can mail that file by hand.";
    boxes_.MsgBox(text, vbOKOnly | vbExclamation, GameFileSendFailedTitle);
    host_.repaint();
}

void MailPlay::GameFileRetrieve(MailCheck by)
{
    const Maildir inbox = transport_.inbox();
    if (host_.isBusy() || !inbox.exists())
        return;
    for (const MaildirEntry& entry : inbox.unread()) {
        // The header alone decides whether a message is a game file, so other mail is skipped
        // without being read whole and stays unread.
        const auto header = inbox.readHeader(entry);
        const auto subject = header ? parseMailSubject(*header) : std::nullopt;
        if (!subject || !subject->starts_with(GameFileSubjectPrefix))
            continue;
        if (by == MailCheck::ByTimer && declined_.contains(entry.name))
            continue;
        // A decline ends the pass. After an opened or refused message the loop goes on to the next
        // one.
        if (handle(entry, *subject, by) == Handled::Declined)
            break;
    }
    host_.repaint();
}

// Each value depends on the ones before it and stays empty when they failed, and the chain of
// reasons tests them in the same order. An empty reason therefore means that name, target and file
// all hold a value and may be dereferenced below.
MailPlay::Handled MailPlay::handle(const MaildirEntry& entry, const std::string& subject, MailCheck by)
{
    const Maildir inbox = transport_.inbox();
    const auto bytes = inbox.readMessage(entry, MaxMessageBytes);
    const auto mail = bytes ? parseGameFileMail(*bytes) : std::nullopt;
    const auto name = gameFileNameFromSubject(subject);
    const auto target = name ? paths_.pathForWriting(DataFolder::Games, *name, NameRule::BareName) : std::nullopt;
    const auto file = mail ? gameFileFromMail(*mail) : std::nullopt;
    const std::string sender = mail ? mail->from : std::string();
    std::string reason;
    if (!bytes)
        reason = "The message is larger than 8 MB or cannot be read.";
    else if (!mail)
        reason = "The message cannot be read as mail.";
    else if (!target)
        reason = "The file name it gives cannot be used inside the Games folder.";
    else if (!file)
        reason = "It holds no game file.";
    else
        reason = checkGame(*file);
    if (!reason.empty()) {
        // Marked read before the box opens, so a refused message does not come up again at the
        // next check.
        inbox.markRead(entry);
        refuse(subject, sender, reason);
        return Handled::Refused;
    }
    if (host_.hasUnsavedChanges() &&
        boxes_.MsgBox("The game file: " + *name + "\r\nhas arrived by e-mail. Open it and lose the unsaved "
                      "changes of the current game?", vbYesNo | vbQuestion, MailedGameTitle) != vbYes) {
        // A declined message stays unread and nothing is written. Only a timer decline is
        // remembered, and only timer passes consult the set, so the player can still open the
        // message by checking the mail.
        if (by == MailCheck::ByTimer)
            declined_.insert(entry.name);
        return Handled::Declined;
    }
    const SaveResult written = writeFileAtomically(*target, *file);
    // Marked read whether or not the write succeeded, so a failed write is reported once and not
    // at each check.
    inbox.markRead(entry);
    if (!written) {
        refuse(subject, sender, "The game file could not be written: " + written.error);
        return Handled::Refused;
    }
    host_.GameFileOpen(target->string());
    return Handled::Opened;
}

// Why a mailed file cannot be opened here, or empty when it can: it must read as a sound game
// whose race class and track are present (a missing class would end the program).
std::string MailPlay::checkGame(const std::string& bytes) const
{
    // Parsed into fresh Game and Snapshot values, which leaves the race in play untouched. Damage
    // is tested first, because the class and track names looked up below come from the same
    // contents.
    const GameFileContents contents = parseGameFile(bytes, Game{}, Snapshot{});
    if (const std::string damage = gameFileDamage(contents); !damage.empty())
        return "The game file is damaged: " + damage;
    if (!paths_.find(DataFolder::Classes, contents.game.Class))
        return "Its race class \"" + contents.game.Class + "\" is not in the Classes folder.";
    if (!paths_.find(DataFolder::Tracks, contents.game.Track))
        return "Its track \"" + contents.game.Track + "\" is not in the Tracks folder.";
    return {};
}

// The sender is empty when the message could not be read as mail. No repaint is needed here, as
// GameFileRetrieve repaints once after its loop.
void MailPlay::refuse(const std::string& subject, const std::string& sender, const std::string& reason)
{
    boxes_.MsgBox("The message \"" + subject + "\" from " + (sender.empty() ? "an unknown sender" : sender) +
                      "\r\nwas not opened. " + reason,
                  vbOKOnly | vbExclamation, GameFileRefusedTitle);
}

void MailPlay::CheckMailTick()
{
    if (CheckMailMinutes < checkMailInterval(host_.autoCheckMailText())) {
        ++CheckMailMinutes;
        return;
    }
    // Returning without resetting the counter makes the next tick try again, instead of waiting
    // for another full interval.
    if (host_.isBusy())
        return;
    GameFileRetrieve(MailCheck::ByTimer);
    CheckMailMinutes = 0;
}

} // namespace tvo
