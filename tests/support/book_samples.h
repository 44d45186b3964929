#pragma once

// Catalogue items numbered from `from`: ids "bp-N" and titles `prefix` + N, for tests of book
// lists and grids.

#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"

#include <QList>
#include <QString>

inline QList<model_all_buku_perpustakaan::Payload> numberedBooks(int from, int count,
                                                                 const QString& prefix) {
    QList<model_all_buku_perpustakaan::Payload> out;
    for (int i = from; i < from + count; ++i) {
        model_all_buku_perpustakaan::Payload item;
        item.id = QStringLiteral("bp-%1").arg(i);
        item.buku = model_all_buku_perpustakaan::Buku{};
        item.buku->judul = prefix + QString::number(i);
        out.append(item);
    }
    return out;
}
