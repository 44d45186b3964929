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
} // namespace

const QString& checkedBookId(const QString& id) {
    if (id.isEmpty())
        throw InvalidBookIdError(QStringLiteral("book id is empty"));
    if (id == QLatin1String(".") || id == QLatin1String(".."))
        throw InvalidBookIdError(QStringLiteral("book id \"%1\" names a directory").arg(id));
    if (id.contains(QLatin1Char('/')) || id.contains(QLatin1Char('\\')) ||
        id.contains(QChar(u'\0')))
        throw InvalidBookIdError(QStringLiteral("book id holds a path separator or NUL"));
    if (QFile::encodeName(id).size() > kMaxIdBytes)
        throw InvalidBookIdError(QStringLiteral("book id is longer than a file name may be"));
    if (isReservedName(id))
        throw InvalidBookIdError(QStringLiteral("book id \"%1\" names a file of the app").arg(id));
    return id;
}
