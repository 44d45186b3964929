#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

// Column values in a fixed order (a row as written, or the columns of an update).
using SqlValues = QList<QPair<QString, QVariant>>;

// One generic statement: the table, the values to write and a filter with "?" placeholders whose
// values are always bound, never spliced into the text.
struct SQLParam {
    QString table;
    std::optional<SqlValues> values;
    std::optional<QString> where;
    QVariantList whereArgs;
};
