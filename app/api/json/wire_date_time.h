#pragma once

#include "velmora_app.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <string_view>

namespace wire {

// A date-time as the service sends it: microsecond precision, and whether the text named a zone.
// A text with "Z" or an offset is a UTC instant (kept in UTC); one without a zone is a local wall
// time, kept as written so that writing it back gives the same text. QDateTime would drop the
// microseconds.
class VELMORA_APP_EXPORT WireDateTime {
public:
    WireDateTime() = default;

    // ISO-8601: "YYYY-MM-DD" or "YYYYMMDD", optionally followed by "T" (or "t" or a space) and
    // "HH", "HH:MM", "HH:MM:SS" or "HHMMSS" with an optional fraction ("." or ","; digits past
    // the sixth are dropped), then optionally "Z" or an offset "+HH", "+HH:MM", "+HHMM".
    // Years may carry a sign and six digits. Impossible dates and times are refused.
    static std::optional<WireDateTime> parse(std::string_view text);
    static std::optional<WireDateTime> parse(const QString& text);

    // From a QDateTime: UTC (or an offset) gives a UTC instant, anything else local wall time.
    static WireDateTime fromQDateTime(const QDateTime& dateTime);
    static WireDateTime utc(QDate date, qint64 microsecondOfDay);
    static WireDateTime local(QDate date, qint64 microsecondOfDay);
    static WireDateTime currentLocal();
    static WireDateTime currentUtc();

    bool isValid() const { return m_date.isValid(); }
    bool isUtc() const { return m_utc; }
    QDate date() const { return m_date; }
    qint64 microsecondOfDay() const { return m_microOfDay; }
    int microsecond() const { return int(m_microOfDay % 1000000); }

    // "YYYY-MM-DDTHH:MM:SS.mmm", three more digits only when the microseconds are not zero,
    // and "Z" for a UTC instant.
    QString toIsoString() const;

    // The instant, for comparisons; a local time is placed in the system's time zone.
    qint64 toMicrosecondsSinceEpoch() const;
    // Millisecond precision, for display.
    QDateTime toQDateTime() const;

    friend bool operator==(const WireDateTime&, const WireDateTime&) = default;

private:
    QDate m_date;
    qint64 m_microOfDay = 0;
    bool m_utc = false;
};

} // namespace wire
