#include "game/files/GameFileFormat.h"

#include "platform/Cp1252.h"
#include "track/ItemReader.h"
#include "track/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace tvo {

namespace {

bool endsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool startsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

bool isSavedStep(const GameLog::Steps& steps, std::size_t i, bool lastRound)
{
    const std::string& step = steps[i];
    if (lastRound && i + 1 == steps.size()) return true;
    if (!step.empty() && !endsWith(step, "WAIT")) return true;
    return i + 2 == steps.size() && startsWith(steps.back(), "MAIL");
}

// Number of the comma-separated field: blanks skipped, as the item reader does.
std::optional<double> fieldNumber(std::string_view field)
{
    std::size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
    std::size_t end = i;
    while (end < field.size() && field[end] != ' ' && field[end] != '\t') ++end;
    return parseLeadingNumber(field.substr(i, end - i));
}

std::string_view trimBlanks(std::string_view field)
{
    const std::size_t start = field.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    return field.substr(start, field.find_last_not_of(" \t") - start + 1);
}

// A hidden column's text as read, kept only where it is not the number the log shows.
std::optional<std::string> textUnlessShown(std::string_view field, int shown)
{
    const std::string text(trimBlanks(field));
    if (text == std::to_string(shown)) return std::nullopt;
    return text;
}

bool isKnownEntryType(int code)
{
    return (code >= 0 && code < GameLogFilterCount) || code == static_cast<int>(GameLogEntryType::AlwaysShown);
}

} // namespace

std::vector<std::string> stepsToSave(const GameLog& log)
{
    std::vector<std::string> saved;
    const int last = log.lastRound();
    for (int r = 0; r <= last; ++r) {
        const GameLog::Steps& steps = log.steps(r);
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (isSavedStep(steps, i, r == last)) saved.push_back(steps[i]);
    }
    return saved;
}

bool rowIsSaved(const GameLogRow& row) { return !isWaitingRow(row.EntryType, row.Text); }

std::string formatRowLine(const GameLogRow& row)
{
    const bool plain = std::ranges::all_of(row.Text, [](char c) { return c >= ' ' && c < 0x7F; });
    std::string text = plain ? row.Text : utf8ToCp1252(row.Text);
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    std::string line = row.EntryTypeText.value_or(std::to_string(static_cast<int>(row.EntryType))) + ',' +
                       row.IconText.value_or(std::to_string(static_cast<int>(row.IconNumber))) + ',' +
                       (row.CellFontBold ? "-1" : "0") +
                       ',' + std::to_string(static_cast<std::int32_t>(row.CellForeColor)) + ",\"";
    line += text;
    line += '"';
    return line;
}

GameLogRow parseRowLine(std::string_view line)
{
    GameLogRow row;
    const std::size_t firstQuote = line.find('"');
    const std::string_view numbers = line.substr(0, firstQuote);
    std::array<std::string_view, 5> fields{};
    std::string_view rest = numbers;
    for (std::size_t f = 0; f + 1 < fields.size(); ++f) {
        const std::size_t comma = rest.find(',');
        fields[f] = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    fields[4] = rest.substr(0, rest.find(','));
    auto whole = [&](int f, double lo, double hi) -> std::optional<long long> {
        const std::optional<double> v = fieldNumber(fields[f]);
        if (!v) return std::nullopt;
        const double r = std::nearbyint(*v);
        if (!(r >= lo && r <= hi)) return std::nullopt;
        return static_cast<long long>(r);
    };
    if (auto type = whole(0, -32768, 32767))
        row.EntryType = isKnownEntryType(static_cast<int>(*type)) ? static_cast<GameLogEntryType>(*type)
                                                                   : GameLogEntryType::AlwaysShown;
    if (auto icon = whole(1, -32768, 32767))
        row.IconNumber = *icon >= 0 && *icon <= GameLogIconCount ? static_cast<GameLogIcon>(*icon) : GameLogIcon::None;
    row.EntryTypeText = textUnlessShown(fields[0], static_cast<int>(row.EntryType));
    row.IconText = textUnlessShown(fields[1], static_cast<int>(row.IconNumber));
    if (auto bold = whole(2, -32768, 32767)) row.CellFontBold = *bold != 0;
    if (auto color = whole(3, -2147483648.0, 4294967295.0))
        row.CellForeColor = static_cast<BgrColor>(static_cast<std::uint32_t>(*color));
    std::string_view text;
    if (firstQuote == std::string_view::npos) {
        text = fields[4];
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    } else {
        const std::size_t lastQuote = line.rfind('"');
        text = lastQuote > firstQuote ? line.substr(firstQuote + 1, lastQuote - firstQuote - 1)
                                      : line.substr(firstQuote + 1);
    }
    row.Text = cp1252ToUtf8(text);
    return row;
}

std::array<int, 3> versionDigits(std::string_view versionLine)
{
    std::array<int, 3> digits{};
    for (std::size_t k = 0; k < digits.size(); ++k) {
        const std::size_t at = 8 + 2 * k;
        if (at < versionLine.size() && versionLine[at] >= '0' && versionLine[at] <= '9') digits[k] = versionLine[at] - '0';
    }
    return digits;
}

std::string generalDateText(double oleDate)
{
    // Dates outside the years 100..9999 cannot be shown; the text is never read back.
    if (!std::isfinite(oleDate) || oleDate < -657434.0 || oleDate > 2958465.0) oleDate = 0;
    const long long seconds = std::llround(oleDate * 86400.0);
    long long days = seconds / 86400;
    long long secs = seconds % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01 (30 December 1899 is day -25569).
    long long z = days - 25569 + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long day = doy - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char buf[128];
    std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", year, month, day, secs / 3600,
                  secs / 60 % 60, secs % 60);
    return buf;
}

bool isAutosavePath(std::string_view path) { return endsWith(path, AutosaveFileName); }

} // namespace tvo
