#pragma once

#include "velmora_app.h"

#include <QString>

#include <optional>

// A book id checked once where it enters storage, so the store never sees an unchecked one. Ids
// become file names in the store directory: an id that could name anything else (empty, "." or
// "..", holding "/", "\" or NUL, or the name of the database or its journal files kept beside the
// books), or that is too long for a file name, is refused.
class VELMORA_APP_EXPORT BookId {
public:
    // InvalidBookIdError, saying why, for a refused id.
    static BookId from(const QString& id);
    // nullopt for a refused id: names found in the store folder that are no book of ours.
    static std::optional<BookId> parse(const QString& id);

    const QString& text() const noexcept { return m_text; }

private:
    explicit BookId(QString text) : m_text(std::move(text)) {}

    QString m_text;
};
