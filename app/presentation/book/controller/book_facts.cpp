/*
 * Builds the label and value rows for a book's facts. bookFacts first lists each candidate row in
 * display order, absent values included, and one filter at the end drops the blank ones, so no row
 * needs its own check. jsonAsText serves the publisher fallback, whose value arrives as raw JSON.
 */
#include "presentation/book/controller/book_facts.h"

namespace velmora {

std::optional<QString> jsonAsText(const wire::Json& value) {
    if (value.is_null())
        return std::nullopt;
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    // The replace handler writes U+FFFD for invalid UTF-8, where the default strict handler would
    // throw.
    return QString::fromStdString(value.dump(-1, ' ', false, wire::Json::error_handler_t::replace));
}

QList<BookFact> bookFacts(const std::optional<model_one_buku_perpustakaan::Buku>& buku) {
    if (!buku)
        return {};
    std::optional<QString> penerbit = buku->penerbit ? buku->penerbit->nama : std::nullopt;
    if (!penerbit)
        penerbit = jsonAsText(buku->namaPenerbitReal);
    const QList<BookFact> all{
        {QStringLiteral("Penulis"), buku->penulis},
        {QStringLiteral("Penerbit"), penerbit},
        {QStringLiteral("Tahun Terbit"), buku->tahunTerbit},
        {QStringLiteral("Jumlah Halaman"),
         buku->jumlahHalaman ? std::optional<QString>(QString::number(*buku->jumlahHalaman))
                             : std::nullopt},
        {QStringLiteral("Bahasa"), buku->bahasa ? buku->bahasa->bahasaResmi : std::nullopt},
        {QStringLiteral("ISBN"), buku->isbn},
        {QStringLiteral("e-ISBN"), buku->eIsbn},
        {QStringLiteral("Ilustrator"), buku->ilustrator},
    };
    QList<BookFact> kept;
    for (const BookFact& fact : all) {
        // The trim only decides: a value of two spaces is dropped, while " 2019" is kept with its
        // space.
        if (fact.nilai && !fact.nilai->trimmed().isEmpty())
            kept.append(fact);
    }
    return kept;
}

} // namespace velmora
