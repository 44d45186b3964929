#pragma once

#include <QString>

// The local database's file and table names.
struct SQLTable {
    QString buku = QStringLiteral("buku");
    QString bukuHalamanBintang = QStringLiteral("buku_halaman_bintang");
};

struct SQLConstants {
    QString databaseName = QStringLiteral("velmora.db");
    SQLTable table;
};
