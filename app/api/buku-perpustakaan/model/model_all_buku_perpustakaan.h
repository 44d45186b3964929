#pragma once

#include "api/json/wire_fields.h"
#include "api/records/catalogue_records.h"
#include "api/records/page_record.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace model_all_buku_perpustakaan {

using catalogue_records::Bahasa;
using catalogue_records::Penerbit;
using catalogue_records::Promo;

// The book record of a catalogue item.
using Buku = catalogue_records::BukuWith<wire::Strict, Penerbit, Promo>;

// A catalogue item: one library's copy of a book. The catalogue item of the whole app.
struct Payload {
    std::optional<QString> id{};
    std::optional<wire::WireDateTime> createdAt{};
    std::optional<wire::WireDateTime> updatedAt{};
    std::optional<Buku> buku{};
    std::optional<qint64> jumlahSoftCopy{};
    std::optional<qint64> jumlahSiapPinjam{};
    std::optional<QString> bukuId{};
    std::optional<bool> isPin{};
    std::optional<bool> isVisible{};
    wire::Json katalogBukuPerpustakaan{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Payload, id, createdAt, updatedAt, buku, jumlahSoftCopy,
                                      jumlahSiapPinjam, bukuId, isPin, isVisible,
                                      katalogBukuPerpustakaan));
    }
    friend bool operator==(const Payload&, const Payload&) = default;
};

// One page of a library's catalogue.
using ModelAllBukuPerpustakaan = page_record::Page<Payload>;

} // namespace model_all_buku_perpustakaan

using model_all_buku_perpustakaan::ModelAllBukuPerpustakaan;

// Catalogue items travel as route arguments ("/book") and list rows as typed values.
#include <QMetaType>
Q_DECLARE_METATYPE(model_all_buku_perpustakaan::Payload)
