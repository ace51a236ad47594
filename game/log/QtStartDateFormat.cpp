#include "game/log/QtStartDateFormat.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tvo {
namespace {

// OLE Automation dates count days from 30 December 1899; the fraction is the time of day,
// taken without its sign for dates before the epoch.
QDateTime fromOleDate(double oleDate)
{
    // Far beyond any real date (or not a number): no date at all.
    if (!(std::fabs(oleDate) < 3.0e6))
        return {};
    const double days = std::trunc(oleDate);
    const double fraction = std::fabs(oleDate - days);
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(days));
    const int seconds = std::min(86399, static_cast<int>(std::lround(fraction * 86400.0)));
    return QDateTime(date, QTime(0, 0).addSecs(seconds));
}

} // namespace

StartDateFormat qtStartDateFormat()
{
    StartDateFormat format;
    format.LongDate = [](double oleDate) {
        return QLocale::system().toString(fromOleDate(oleDate).date(), QLocale::LongFormat).toStdString();
    };
    format.Time = [](double oleDate) {
        const QLocale locale = QLocale::system();
        const QTime time = fromOleDate(oleDate).time();
        const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
        const QString text = QStringLiteral("%1:%2 %3")
                                 .arg(hour12, 2, 10, QLatin1Char('0'))
                                 .arg(locale.toString(time, QStringLiteral("mm:ss")))
                                 .arg(time.hour() < 12 ? locale.amText() : locale.pmText());
        return text.toStdString();
    };
    return format;
}

} // namespace tvo
