/*
 * Decides the name a library is listed under and filters the list by a query, using that same name
 * in the search so that a library can be found by what is shown.
 */
#include "presentation/auth_cari_kode/controller/saring_perguruan_tinggi.h"

namespace velmora {

QString namaPerguruanTinggi(const model_perpustakaan::Perpustakaan& library) {
    const QString universitas = library.namaPerguruanTinggi.value_or(QString()).trimmed();
    if (!universitas.isEmpty())
        return universitas;
    if (library.nama)
        return *library.nama;
    return QStringLiteral("-");
}

QList<model_perpustakaan::Perpustakaan>
saringPerguruanTinggi(const QList<model_perpustakaan::Perpustakaan>& list, const QString& query) {
    const QString q = query.trimmed().toLower();
    if (q.isEmpty())
        return list;
    QList<model_perpustakaan::Perpustakaan> hasil;
    for (const auto& library : list) {
        // The own name is tested as well, because the university's name may stand in its place in
        // the list.
        if (namaPerguruanTinggi(library).toLower().contains(q) ||
            library.nama.value_or(QString()).toLower().contains(q) ||
            library.kode.value_or(QString()).toLower().contains(q))
            hasil.append(library);
    }
    return hasil;
}

} // namespace velmora
