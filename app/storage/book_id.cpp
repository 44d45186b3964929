#include "storage/book_id.h"

#include "storage/storage_errors.h"

const QString& checkedBookId(const QString& id) {
    if (id.isEmpty())
        throw InvalidBookIdError(QStringLiteral("book id is empty"));
    if (id == QLatin1String(".") || id == QLatin1String(".."))
        throw InvalidBookIdError(QStringLiteral("book id \"%1\" names a directory").arg(id));
    if (id.contains(QLatin1Char('/')) || id.contains(QLatin1Char('\\')) ||
        id.contains(QChar(u'\0')))
        throw InvalidBookIdError(QStringLiteral("book id holds a path separator or NUL"));
    return id;
}
