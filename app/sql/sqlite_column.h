#pragma once

#include <QVariant>

struct sqlite3_stmt;

// One column of the row a statement stands on, as the value SQLite holds: a whole number, a
// real, a text, bytes, or an invalid QVariant for NULL.
QVariant sqliteColumnValue(sqlite3_stmt* statement, int column);
