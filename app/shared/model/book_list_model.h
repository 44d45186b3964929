#pragma once

#include "velmora_app.h"

#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"
#include "shared/model/record_list_model.h"

namespace velmora {

// A list of catalogue items whose rows also carry what a book card shows, so a delegate
// declares one required property per role: coverId (empty without a cover), title and author
// ("-" when missing), priceTokens (the rent price in whole tokens, "0" when missing),
// readyCopies ("-" when missing), promo, year and synopsis (empty when missing), and bookId (the
// copy's id, empty when missing).
class VELMORA_APP_EXPORT BookListModel
    : public RecordListModel<model_all_buku_perpustakaan::Payload> {
public:
    using Item = model_all_buku_perpustakaan::Payload;
    using RecordListModel::RecordListModel;

    enum ViewRole {
        CoverIdRole = Qt::UserRole + 1000,
        TitleRole,
        AuthorRole,
        PriceTokensRole,
        ReadyCopiesRole,
        PromoRole,
        YearRole,
        SynopsisRole,
        BookIdRole,
    };

    // One view role of an item; an invalid value for any other role.
    static QVariant viewValue(const Item& item, int role);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

} // namespace velmora
