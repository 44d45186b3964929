/*
 * Parses, converts and writes ISO-8601 date-times, held as a date, the microseconds since midnight
 * and a UTC flag. parse walks the text once with a Cursor, then either keeps the wall time through
 * local() or moves a zoned time to UTC, so the offset itself is not kept. toIsoString works on the
 * held fields with integer arithmetic, because a QDateTime carries milliseconds only.
 */
#include "api/json/wire_date_time.h"

#include <QTimeZone>

#include <cctype>

namespace wire {

namespace {

constexpr qint64 kMicrosPerSecond = 1000000;
constexpr qint64 kMicrosPerDay = 86400 * kMicrosPerSecond;

// A small cursor over the text; every reader leaves the position unchanged on failure.
struct Cursor {
    std::string_view text;
    size_t pos = 0;

    bool atEnd() const { return pos >= text.size(); }
    // Giving '\0' at the end lets callers compare the next character without a bounds test.
    char peek() const { return atEnd() ? '\0' : text[pos]; }
    bool take(char c) {
        if (peek() != c)
            return false;
        ++pos;
        return true;
    }
    // Exactly n digits.
    std::optional<int> digits(size_t n) {
        if (pos + n > text.size())
            return std::nullopt;
        int value = 0;
        for (size_t i = 0; i < n; ++i) {
            const char c = text[pos + i];
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return std::nullopt;
            value = value * 10 + (c - '0');
        }
        pos += n;
        return value;
    }
    bool nextIsDigit() const { return std::isdigit(static_cast<unsigned char>(peek())) != 0; }
};

// A signed year needs exactly six digits and an unsigned one exactly four: "-000044" gives -44.
std::optional<int> readYear(Cursor& c) {
    if (c.peek() == '+' || c.peek() == '-') {
        const bool negative = c.peek() == '-';
        ++c.pos;
        auto y = c.digits(6);
        if (!y)
            return std::nullopt;
        return negative ? -*y : *y;
    }
    return c.digits(4);
}

QString twoDigits(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<WireDateTime> WireDateTime::parse(std::string_view text) {
    Cursor c{text};
    const auto year = readYear(c);
    if (!year)
        return std::nullopt;
    // The first dash fixes the form: "2024-0115" lacks the second dash and "202401-15" has one too
    // many, so both are refused.
    const bool extended = c.take('-');
    const auto month = c.digits(2);
    if (!month || (extended && !c.take('-')))
        return std::nullopt;
    const auto day = c.digits(2);
    if (!day)
        return std::nullopt;
    // QDate makes the calendar check: 2023-02-29 is refused and 2024-02-29 taken. Year 0 is
    // refused too, as QDate has none.
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    qint64 micro = 0;
    // Empty means that no zone was named, which differs from an offset of 0.
    std::optional<int> offsetMinutes;
    if (c.peek() == 'T' || c.peek() == 't' || c.peek() == ' ') {
        ++c.pos;
        const auto h = c.digits(2);
        if (!h)
            return std::nullopt;
        hour = *h;
        const bool colon = c.take(':');
        // The first colon binds the seconds as well: in "10:3045" the "45" is left over and the
        // end check refuses the text.
        if (colon || c.nextIsDigit()) {
            const auto m = c.digits(2);
            if (!m)
                return std::nullopt;
            minute = *m;
            if ((colon && c.take(':')) || (!colon && c.nextIsDigit())) {
                const auto s = c.digits(2);
                if (!s)
                    return std::nullopt;
                second = *s;
                if (c.peek() == '.' || c.peek() == ',') {
                    ++c.pos;
                    if (!c.nextIsDigit())
                        return std::nullopt;
                    // The weight of the next digit: ".5" adds 500000. After six digits it is 0, so
                    // later digits are consumed without effect.
                    qint64 scale = 100000;
                    while (c.nextIsDigit()) {
                        micro += (c.peek() - '0') * scale;
                        scale /= 10;
                        ++c.pos;
                    }
                }
            }
        }
        // Neither 24:00 nor a leap second (second 60) is accepted.
        if (hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
        // A zone is looked for only after a time, so "2024-01-15Z" fails the end check.
        if (c.take('Z') || c.take('z')) {
            offsetMinutes = 0;
        } else if (c.peek() == '+' || c.peek() == '-') {
            const int sign = c.peek() == '-' ? -1 : 1;
            ++c.pos;
            const auto oh = c.digits(2);
            if (!oh)
                return std::nullopt;
            int om = 0;
            const bool ocolon = c.take(':');
            if (ocolon || c.nextIsDigit()) {
                const auto m = c.digits(2);
                if (!m)
                    return std::nullopt;
                om = *m;
            }
            if (*oh > 23 || om > 59)
                return std::nullopt;
            // The sign covers hours and minutes alike: "-03:30" gives -210.
            offsetMinutes = sign * (*oh * 60 + om);
        }
    }
    if (!c.atEnd())
        return std::nullopt;

    const qint64 microOfDay =
        (qint64(hour) * 3600 + minute * 60 + second) * kMicrosPerSecond + micro;
    if (!offsetMinutes)
        return local(date, microOfDay);
    // Move the wall time to UTC, carrying into the date.
    qint64 total = microOfDay - qint64(*offsetMinutes) * 60 * kMicrosPerSecond;
    // For 2024-01-01T01:00+03:00 the total is two hours below zero; adding a day gives 22:00 and a
    // shift of -1, so 2023-12-31T22:00Z. Offsets stay under 24 hours, so at most one day is
    // carried.
    qint64 dayShift = 0;
    while (total < 0) {
        total += kMicrosPerDay;
        --dayShift;
    }
    while (total >= kMicrosPerDay) {
        total -= kMicrosPerDay;
        ++dayShift;
    }
    return utc(date.addDays(dayShift), total);
}

std::optional<WireDateTime> WireDateTime::parse(const QString& text) {
    // The named array keeps the bytes alive while parse reads the view.
    const QByteArray utf8 = text.toUtf8();
    return parse(std::string_view(utf8.constData(), size_t(utf8.size())));
}

WireDateTime WireDateTime::fromQDateTime(const QDateTime& dateTime) {
    const qint64 ms = dateTime.time().msecsSinceStartOfDay();
    if (dateTime.timeSpec() == Qt::UTC || dateTime.timeSpec() == Qt::OffsetFromUTC ||
        (dateTime.timeSpec() == Qt::TimeZone && dateTime.timeZone() == QTimeZone::utc())) {
        // The move to UTC can change the day, so date and time both come from u.
        const QDateTime u = dateTime.toUTC();
        return utc(u.date(), qint64(u.time().msecsSinceStartOfDay()) * 1000);
    }
    return local(dateTime.date(), ms * 1000);
}

// Nothing is range-checked: microsecondOfDay must be from 0 to 86399999999, or toIsoString would
// write an impossible hour.
WireDateTime WireDateTime::utc(QDate date, qint64 microsecondOfDay) {
    WireDateTime d;
    d.m_date = date;
    d.m_microOfDay = microsecondOfDay;
    d.m_utc = true;
    return d;
}

WireDateTime WireDateTime::local(QDate date, qint64 microsecondOfDay) {
    WireDateTime d = utc(date, microsecondOfDay);
    d.m_utc = false;
    return d;
}

WireDateTime WireDateTime::currentLocal() {
    return fromQDateTime(QDateTime::currentDateTime());
}
WireDateTime WireDateTime::currentUtc() {
    return fromQDateTime(QDateTime::currentDateTimeUtc());
}

QString WireDateTime::toIsoString() const {
    if (!isValid())
        return {};
    // Years outside 0 to 9999 get the sign and six digits that readYear expects: 12024 becomes
    // "+012024".
    const int y = m_date.year();
    QString out =
        (y >= 0 && y <= 9999)
            ? QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0'))
            : QStringLiteral("%1%2").arg(y < 0 ? '-' : '+').arg(qAbs(y), 6, 10, QLatin1Char('0'));
    // 37815123456 splits into 37815 seconds, which is 10:30:15, and 123456 microseconds.
    const qint64 secs = m_microOfDay / kMicrosPerSecond;
    const qint64 micro = m_microOfDay % kMicrosPerSecond;
    out +=
        QLatin1Char('-') + twoDigits(m_date.month()) + QLatin1Char('-') + twoDigits(m_date.day());
    out += QLatin1Char('T') + twoDigits(int(secs / 3600)) + QLatin1Char(':') +
           twoDigits(int(secs / 60 % 60)) + QLatin1Char(':') + twoDigits(int(secs % 60));
    out += QStringLiteral(".%1").arg(micro / 1000, 3, 10, QLatin1Char('0'));
    // 120000 microseconds end as ".120", and 5 as ".000005".
    if (micro % 1000 != 0)
        out += QStringLiteral("%1").arg(micro % 1000, 3, 10, QLatin1Char('0'));
    if (m_utc)
        out += QLatin1Char('Z');
    return out;
}

QDateTime WireDateTime::toQDateTime() const {
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(m_microOfDay / 1000));
    return QDateTime(m_date, time, m_utc ? Qt::UTC : Qt::LocalTime);
}

qint64 WireDateTime::toMicrosecondsSinceEpoch() const {
    // toQDateTime cuts to whole milliseconds; the remainder puts the last three digits back.
    return toQDateTime().toMSecsSinceEpoch() * 1000 + m_microOfDay % 1000;
}

} // namespace wire
