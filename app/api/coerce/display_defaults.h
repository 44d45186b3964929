#pragma once

#include "api/json/wire_fields.h"

#include <QString>

// Table rules of the display records (rent schemes, reading statistics), whose fields are never
// absent: a missing or null value gives the field's default.
namespace coerce {

// Text with a default: a text as it is, a number as its decimal text, a boolean as its word.
struct VELMORA_APP_EXPORT TextOr {
    const char* fallback;
    void read(const wire::Json* value, QString& member) const;
    wire::Json write(const QString& member) const { return member.toStdString(); }
};

// Integer from any JSON number: an integer as it is, a real number cut toward zero. A text or
// any other kind, and a number beyond the 64-bit range, make the whole answer unreadable.
struct VELMORA_APP_EXPORT IntFromNumber {
    qint64 fallback;
    void read(const wire::Json* value, qint64& member) const;
    wire::Json write(qint64 member) const { return member; }
};

} // namespace coerce
