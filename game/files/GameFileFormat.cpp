/*
 * Turns recorded steps and game-log rows into the lines of a game file, and row lines back into
 * rows. Writing goes through appendRowLine, which makes room by rowLineBound and lets writeRowLine
 * fill it, so the bound and the writer must change together. Reading first tries the strict form
 * that the writer produces and falls back to a tolerant parse; both must give the same row for the
 * same line. A code the log cannot show is kept as text beside its replacement, so that the row is
 * written back as it was read.
 */
#include "game/files/GameFileFormat.h"

#include "platform/Cp1252.h"
#include "track/ItemReader.h"
#include "track/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace tvo {

namespace {

bool endsWith(std::string_view text, std::string_view tail)
{
    // The size test must come first: for a shorter text the unsigned subtraction would wrap and
    // substr would throw.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool startsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSavedStep(const GameLog::Steps& steps, std::size_t i, bool lastRound)
{
    // Only the place and the neighbours of a step decide here, so `steps` has to be the whole
    // round and not a filtered copy.
    const std::string& step = steps[i];
    if (lastRound && i + 1 == steps.size()) return true;
    if (!step.empty() && !endsWith(step, "WAIT")) return true;
    // Only empty steps and waits get this far. In a round of three steps ending in WAIT, MAIL the
    // wait has i = 1, and 1 + 2 == 3 keeps it. Adding to i instead of subtracting from the size
    // avoids a wrap in a round of one step.
    return i + 2 == steps.size() && startsWith(steps.back(), "MAIL");
}

// The whole number of a comma-separated field as the item reader takes it: blanks
// skipped, the number up to the next blank, text that is no number 0, rounded; nothing when
// it lies outside lo to hi.
std::optional<long long> fieldWhole(std::string_view field, double lo, double hi)
{
    std::size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
    std::size_t end = i;
    while (end < field.size() && field[end] != ' ' && field[end] != '\t') ++end;
    const std::string_view token = field.substr(i, end - i);
    // Plain whole numbers, nearly every field, need no floating-point parse.
    long long whole = 0;
    const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), whole);
    // Only a token read to its very end counts as whole: "12.5" stops at the dot, and an empty or
    // overlong one reports an error, so these take the slower way below.
    if (ec == std::errc() && ptr == token.data() + token.size()) {
        if (static_cast<double>(whole) < lo || static_cast<double>(whole) > hi) return std::nullopt;
        return whole;
    }
    const std::optional<double> v = parseLeadingNumber(token);
    if (!v) return std::nullopt;
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    const double r = std::nearbyint(*v);
    // The negated form also turns away a NaN, which fails both comparisons and must not reach the
    // cast.
    if (!(r >= lo && r <= hi)) return std::nullopt;
    return static_cast<long long>(r);
}

std::string_view trimBlanks(std::string_view field)
{
    const std::size_t start = field.find_first_not_of(" \t");
    // A field of blanks only has no start; going on would compute a length from npos.
    if (start == std::string_view::npos) return {};
    return field.substr(start, field.find_last_not_of(" \t") - start + 1);
}

// A hidden column's text as read, kept only where it is not the number the log shows.
std::optional<std::string> textUnlessShown(std::string_view field, int shown)
{
    const std::string_view text = trimBlanks(field);
    // Room for the longest int, 11 characters. to_chars writes no terminator, so the length comes
    // from the returned pointer.
    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, shown).ptr;
    const char* first = digits;
    // Spelling is compared, not value: "07" beside a shown 7 is kept, and so is an empty field, so
    // both return to the file unchanged.
    if (text.size() == static_cast<std::size_t>(end - first) && std::equal(text.begin(), text.end(), first))
        return std::nullopt;
    return std::string(text);
}

bool isKnownEntryType(int code)
{
    return (code >= 0 && code < GameLogFilterCount) || code == static_cast<int>(GameLogEntryType::AlwaysShown);
}

} // namespace

void forEachStepToSave(const GameLog& log, const std::function<void(const std::string&)>& use)
{
    const int last = log.lastRound();
    for (int r = 0; r <= last; ++r) {
        const GameLog::Steps& steps = log.steps(r);
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (isSavedStep(steps, i, r == last)) use(steps[i]);
    }
}

std::vector<std::string> stepsToSave(const GameLog& log)
{
    std::vector<std::string> saved;
    // Goes through forEachStepToSave so that both functions keep the same steps. Each one is
    // copied, so the list stays valid when the log changes.
    forEachStepToSave(log, [&](const std::string& step) { saved.push_back(step); });
    return saved;
}

bool rowIsSaved(const GameLogRow& row) { return !isWaitingRow(row.EntryType, row.Text); }

std::string formatRowLine(const GameLogRow& row)
{
    std::string line;
    appendRowLine(line, row);
    return line;
}

namespace {

// Writes `bytes` at `out`; returns the end.
char* put(char* out, std::string_view bytes)
{
    std::memcpy(out, bytes.data(), bytes.size());
    return out + bytes.size();
}

// No 32-bit value needs more than 11 characters, so the conversion cannot run out of room. The
// caller must have provided that room.
char* putNumber(char* out, std::int32_t value) { return std::to_chars(out, out + 11, value).ptr; }

// The text of a row in CP1252 without CR or LF, written at `out`; returns the end. CP1252
// never needs more bytes than UTF-8.
char* putRowText(char* out, std::string_view text)
{
    // Printable ASCII has the same bytes in both encodings and holds no line end, so it needs no
    // conversion.
    if (isPrintableAscii(text)) return put(out, text);
    const std::string bytes = utf8ToCp1252(text);
    // A line feed left in the text would end the row line early, and the reader would take the
    // remainder for another row.
    return std::remove_copy_if(bytes.begin(), bytes.end(), out, [](char c) { return c == '\r' || c == '\n'; });
}

} // namespace

std::size_t rowLineBound(const GameLogRow& row)
{
    constexpr std::size_t Number = 11;     // "-2147483648"
    constexpr std::size_t Punctuation = 8; // ",", ",-1,", ",\"" and "\""
    // An upper bound, not the exact length: type 18, icon 18 and the text Hello give 11 + 11 + 8 +
    // 11 + 5 = 46, while 18,18,0,255,"Hello" takes 19 bytes.
    return (row.EntryTypeText ? row.EntryTypeText->size() : Number) + (row.IconText ? row.IconText->size() : Number) +
           Punctuation + Number + row.Text.size();
}

char* writeRowLine(char* out, const GameLogRow& row)
{
    // Text kept by the reader goes before the number, since the number may only be the replacement
    // for an unknown code.
    out = row.EntryTypeText ? put(out, *row.EntryTypeText) : putNumber(out, static_cast<int>(row.EntryType));
    *out++ = ',';
    out = row.IconText ? put(out, *row.IconText) : putNumber(out, static_cast<int>(row.IconNumber));
    out = put(out, row.CellFontBold ? ",-1," : ",0,");
    // The colour is written signed: 0x80000005 becomes -2147483643, and the reader's cast to
    // unsigned gives the same bits again.
    out = putNumber(out, static_cast<std::int32_t>(row.CellForeColor));
    out = put(out, ",\"");
    out = putRowText(out, row.Text);
    *out++ = '"';
    return out;
}

void appendRowLine(std::string& out, const GameLogRow& row)
{
    const std::size_t start = out.size();
    out.resize(start + rowLineBound(row));
    // The end pointer minus the start of the buffer is the full new length, earlier text included,
    // so `start` must not be added. The resize cuts off the unused part of the bound.
    out.resize(static_cast<std::size_t>(writeRowLine(out.data() + start, row) - out.data()));
}

namespace {

// Any row line, in every form a file may hold.
GameLogRow parseRowLineInGeneral(std::string_view line)
{
    GameLogRow row;
    const std::size_t firstQuote = line.find('"');
    // Commas are split only before the first quote, so those in the text do no harm. Without a
    // quote the whole line is split and the fifth field serves as the text.
    const std::string_view numbers = line.substr(0, firstQuote);
    std::array<std::string_view, 5> fields{};
    std::string_view rest = numbers;
    for (std::size_t f = 0; f + 1 < fields.size(); ++f) {
        const std::size_t comma = rest.find(',');
        fields[f] = rest.substr(0, comma);
        // Once the commas run out the rest is empty, so the fields that follow are empty too and
        // do not repeat the last one.
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    fields[4] = rest.substr(0, rest.find(','));
    auto whole = [&](int f, double lo, double hi) { return fieldWhole(fields[f], lo, hi); };
    if (auto type = whole(0, -32768, 32767))
        row.EntryType = isKnownEntryType(static_cast<int>(*type)) ? static_cast<GameLogEntryType>(*type)
                                                                   : GameLogEntryType::AlwaysShown;
    if (auto icon = whole(1, -32768, 32767))
        row.IconNumber = *icon >= 0 && *icon <= GameLogIconCount ? static_cast<GameLogIcon>(*icon) : GameLogIcon::None;
    // Must follow both assignments above, because the text is compared with the code finally
    // shown. A replaced or out-of-range number differs from it and is kept.
    row.EntryTypeText = textUnlessShown(fields[0], static_cast<int>(row.EntryType));
    row.IconText = textUnlessShown(fields[1], static_cast<int>(row.IconNumber));
    if (auto bold = whole(2, -32768, 32767)) row.CellFontBold = *bold != 0;
    // The range takes in both spellings of a 32-bit colour: -1 and 4294967295 both become
    // 0xFFFFFFFF.
    if (auto color = whole(3, -2147483648.0, 4294967295.0))
        row.CellForeColor = static_cast<BgrColor>(static_cast<std::uint32_t>(*color));
    std::string_view text;
    if (firstQuote == std::string_view::npos) {
        text = fields[4];
        // For an empty or blank field the search gives npos, and the minimum then removes the
        // whole field.
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    } else {
        const std::size_t lastQuote = line.rfind('"');
        // A lone quote is the first and the last at once; the text then runs to the end of the
        // line.
        text = lastQuote > firstQuote ? line.substr(firstQuote + 1, lastQuote - firstQuote - 1)
                                      : line.substr(firstQuote + 1);
    }
    row.Text = cp1252ToUtf8(text);
    return row;
}

// The four numbers before the text in the form the writer gives them ("18,18,0,255,"):
// plain digits with an optional minus, no blanks, no leading zeros, each in its range.
// False for any other form, which the general reading takes.
bool plainRowNumbers(std::string_view numbers, std::array<long long, 4>& values)
{
    static constexpr long long Lo[] = {-32768, -32768, -32768, -2147483648LL};
    static constexpr long long Hi[] = {32767, 32767, 32767, 4294967295LL};
    const char* at = numbers.data();
    const char* const end = at + numbers.size();
    for (std::size_t f = 0; f < values.size(); ++f) {
        const bool negative = at < end && *at == '-';
        if (negative) ++at;
        const char* const start = at;
        // Eleven digits cover 4294967295 and cannot overflow a long long. A twelfth digit would
        // stand where the comma is expected and fail the test below.
        long long v = 0;
        while (at < end && at - start < 11 && isDigit(*at)) v = v * 10 + (*at++ - '0');
        const auto digits = at - start;
        // "05" and "-0" are refused because their value alone could not give the spelling back;
        // the general reading keeps it as text.
        if (digits == 0 || at >= end || *at != ',' || (*start == '0' && (digits > 1 || negative))) return false;
        values[f] = negative ? -v : v;
        if (values[f] < Lo[f] || values[f] > Hi[f]) return false;
        ++at;
    }
    // Anything between the fourth comma and the quote makes the line irregular.
    return at == end;
}

void applyRowNumbers(GameLogRow& row, const std::array<long long, 4>& v)
{
    row.EntryType = isKnownEntryType(static_cast<int>(v[0])) ? static_cast<GameLogEntryType>(v[0])
                                                              : GameLogEntryType::AlwaysShown;
    // Unlike the entry types above, the count itself is still a valid icon number.
    row.IconNumber = v[1] >= 0 && v[1] <= GameLogIconCount ? static_cast<GameLogIcon>(v[1]) : GameLogIcon::None;
    // to_string restores exactly what was read, because plainRowNumbers accepts a single spelling
    // for each number.
    if (static_cast<long long>(row.EntryType) != v[0]) row.EntryTypeText = std::to_string(v[0]);
    if (static_cast<long long>(row.IconNumber) != v[1]) row.IconText = std::to_string(v[1]);
    row.CellFontBold = v[2] != 0;
    row.CellForeColor = static_cast<BgrColor>(static_cast<std::uint32_t>(v[3]));
}

} // namespace

GameLogRow parseRowLine(std::string_view line)
{
    GameLogRow row;
    const std::size_t firstQuote = line.find('"');
    std::array<long long, 4> numbers{};
    if (firstQuote != std::string_view::npos) {
        if (plainRowNumbers(line.substr(0, firstQuote), numbers)) {
            applyRowNumbers(row, numbers);
            const std::size_t lastQuote = line.rfind('"');
            row.Text = cp1252ToUtf8(lastQuote > firstQuote ? line.substr(firstQuote + 1, lastQuote - firstQuote - 1)
                                                           : line.substr(firstQuote + 1));
            return row;
        }
    }
    // The general reading starts from a row of its own, so numbers half filled by a failed attempt
    // have no effect.
    return parseRowLineInGeneral(line);
}


std::array<int, 3> versionDigits(std::string_view versionLine)
{
    std::array<int, 3> digits{};
    for (std::size_t k = 0; k < digits.size(); ++k) {
        // The prefix "Version " is 8 characters long, and steps of 2 pass over the dots.
        const std::size_t at = 8 + 2 * k;
        if (at < versionLine.size() && versionLine[at] >= '0' && versionLine[at] <= '9') digits[k] = versionLine[at] - '0';
    }
    return digits;
}

std::string generalDateText(double oleDate)
{
    // Dates outside the years 100..9999 cannot be shown; the text is never read back.
    if (!std::isfinite(oleDate) || oleDate < -657434.0 || oleDate > 2958465.0) oleDate = 0;
    // Rounding to whole seconds comes first, so that 23:59:59.9 carries into the next day and
    // never shows 60 seconds.
    const long long seconds = std::llround(oleDate * 86400.0);
    long long days = seconds / 86400;
    long long secs = seconds % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01 (30 December 1899 is day -25569).
    long long z = days - 25569 + 719468;
    // Counts in eras of 400 years or 146097 days, with years beginning on 1 March so that the leap
    // day comes last. Date 36526 has z = 730425, which is era 4 and day 146037 within it.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // Takes out the leap days before dividing: (146037 - 100 + 3 - 0) / 365 gives year 399 of the
    // era, and doy becomes 306.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, and five of them make 153 days: doy 306 gives mp 10, day 1 and
    // month 1.
    const long long mp = (5 * doy + 2) / 153;
    const long long day = doy - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March year before, hence the extra one: 399 + 1600 + 1 =
    // 2000.
    const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char buf[128];
    std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", year, month, day, secs / 3600,
                  secs / 60 % 60, secs % 60);
    return buf;
}

bool isAutosavePath(std::string_view path) { return endsWith(path, AutosaveFileName); }

} // namespace tvo
