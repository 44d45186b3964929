#include "storage/book_id.h"

#include "sql/sql_constants.h"
#include "storage/storage_errors.h"

#include <QFile>
#include <QStringList>

namespace {
// File names hold at most 255 bytes; an id keeps room for the longest name made from it (the
// ".vlb.part" of a save). Far above any id the service issues.
constexpr qsizetype kMaxIdBytes = 200;

// Names the app keeps beside the books: the database and its journal files. A book with such an
// id would be deleted or written over them. Compared without case, for case-blind file systems.
bool isReservedName(const QString& id) {
    const QString database = SQLConstants().databaseName;
    const QStringList names = {database, database + QStringLiteral("-journal"),
                               database + QStringLiteral("-wal"),
                               database + QStringLiteral("-shm")};
    for (const QString& name : names) {
        if (id.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Why the id is refused, or nullopt when it names a book file and nothing else.
std::optional<QString> refusal(const QString& id) {
    if (id.isEmpty())
        return QStringLiteral("book id is empty");
    if (id == QLatin1String(".") || id == QLatin1String(".."))
        return QStringLiteral("book id \"%1\" names a directory").arg(id);
    if (id.contains(QLatin1Char('/')) || id.contains(QLatin1Char('\\')) ||
        id.contains(QChar(u'\0')))
        return QStringLiteral("book id holds a path separator or NUL");
    if (QFile::encodeName(id).size() > kMaxIdBytes)
        return QStringLiteral("book id is longer than a file name may be");
    if (isReservedName(id))
        return QStringLiteral("book id \"%1\" names a file of the app").arg(id);
    return std::nullopt;
}
} // namespace

BookId BookId::from(const QString& id) {
    if (const std::optional<QString> reason = refusal(id))
        throw InvalidBookIdError(*reason);
    return BookId(id);
}

std::optional<BookId> BookId::parse(const QString& id) {
    if (refusal(id))
        return std::nullopt;
    return BookId(id);
}
