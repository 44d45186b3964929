#include "shared/paging/open_book.h"

#include "routes/navigator.h"
#include "shared/model/record_list_model.h"
#include "utils/detached_task.h"

#include <cmath>

namespace velmora {

void openBookPage(const model_all_buku_perpustakaan::Payload& item) {
    startDetached(Navigator::global().toNamed(QStringLiteral("/book"), QVariant::fromValue(item)),
                  "Opening a book");
}

void BookRoutes::openBook(RecordListModelBase* list, int row) {
    auto* items = dynamic_cast<RecordListModel<model_all_buku_perpustakaan::Payload>*>(list);
    if (!items || row < 0 || row >= items->count())
        return;
    openBookPage(items->at(row));
}

namespace {
QString textOr(const QVariant& value, const QString& fallback) {
    if (value.typeId() != QMetaType::QString)
        return fallback;
    const QString text = value.toString();
    return text.isEmpty() ? fallback : text;
}

std::optional<qint64> wholeNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Double: {
        const double d = value.toDouble();
        if (std::isfinite(d) && std::trunc(d) == d && std::abs(d) < 9.0e15)
            return qint64(d);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}
} // namespace

QVariantMap BookRoutes::card(const QVariant& record) {
    const QVariantMap item = record.toMap();
    const QVariantMap buku = item.value(QStringLiteral("buku")).toMap();
    const std::optional<qint64> harga = wholeNumber(buku.value(QStringLiteral("hargaSewa")));
    const std::optional<qint64> siap = wholeNumber(item.value(QStringLiteral("jumlahSiapPinjam")));
    const QVariant promo = buku.value(QStringLiteral("promo"));
    return {
        {QStringLiteral("coverId"), textOr(buku.value(QStringLiteral("assetSampulId")), {})},
        {QStringLiteral("title"), textOr(buku.value(QStringLiteral("judul")), QStringLiteral("-"))},
        {QStringLiteral("author"),
         textOr(buku.value(QStringLiteral("penulis")), QStringLiteral("-"))},
        {QStringLiteral("priceTokens"), QString::number(harga.value_or(0) / 100)},
        {QStringLiteral("readyCopies"), siap ? QString::number(*siap) : QStringLiteral("-")},
        {QStringLiteral("promo"), promo.isValid() && !promo.isNull()},
    };
}

} // namespace velmora
