/*
 * Turns catalogue records into the plain values a book card shows, with a fallback for missing
 * ones. data() sends its own roles through viewValue() and leaves the others to RecordListModel.
 */
#include "shared/model/book_list_model.h"

namespace velmora {

namespace {

// Empty text counts as missing, so a title of "" also shows the fallback.
QString textOr(const std::optional<QString>& text, const QString& fallback) {
    return text && !text->isEmpty() ? *text : fallback;
}

} // namespace

QVariant BookListModel::viewValue(const Item& item, int role) {
    const std::optional<model_all_buku_perpustakaan::Buku>& buku = item.buku;
    switch (role) {
    case CoverIdRole:
        return buku ? buku->assetSampulId.value_or(QString()) : QString();
    case TitleRole:
        return textOr(buku ? buku->judul : std::nullopt, QStringLiteral("-"));
    case AuthorRole:
        return textOr(buku ? buku->penulis : std::nullopt, QStringLiteral("-"));
    case PriceTokensRole:
        return QString::number(buku ? buku->tokenPrice() : 0);
    case ReadyCopiesRole:
        // A known count of 0 shows "0"; only an absent count shows "-".
        return item.jumlahSiapPinjam ? QString::number(*item.jumlahSiapPinjam)
                                     : QStringLiteral("-");
    case PromoRole:
        return buku && buku->promo.has_value();
    case YearRole:
        return buku ? buku->tahunTerbit.value_or(QString()) : QString();
    case SynopsisRole:
        return buku ? buku->sinopsis.value_or(QString()) : QString();
    case BookIdRole:
        return item.id.value_or(QString());
    default:
        return {};
    }
}

QVariant BookListModel::data(const QModelIndex& index, int role) const {
    // The test relies on ViewRole running without gaps from CoverIdRole to BookIdRole; a role
    // added after BookIdRole would go to the base model.
    if (role >= CoverIdRole && role <= BookIdRole) {
        if (!index.isValid() || index.parent().isValid() || index.row() >= count())
            return {};
        return viewValue(at(index.row()), role);
    }
    return RecordListModel::data(index, role);
}

QHash<int, QByteArray> BookListModel::roleNames() const {
    // Starting from the base's names keeps its roles available. BookRowModel finds its roles by
    // these names, so one renamed here alone would leave that field empty in its cards.
    QHash<int, QByteArray> names = RecordListModel::roleNames();
    names.insert(CoverIdRole, QByteArrayLiteral("coverId"));
    names.insert(TitleRole, QByteArrayLiteral("title"));
    names.insert(AuthorRole, QByteArrayLiteral("author"));
    names.insert(PriceTokensRole, QByteArrayLiteral("priceTokens"));
    names.insert(ReadyCopiesRole, QByteArrayLiteral("readyCopies"));
    names.insert(PromoRole, QByteArrayLiteral("promo"));
    names.insert(YearRole, QByteArrayLiteral("year"));
    names.insert(SynopsisRole, QByteArrayLiteral("synopsis"));
    names.insert(BookIdRole, QByteArrayLiteral("bookId"));
    return names;
}

} // namespace velmora
