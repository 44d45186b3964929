#pragma once

#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"
#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <optional>

namespace model_list_buku_perpustakaan {

// An unpaged list of catalogue items (recent, newest, most popular).
// Read only: no request carries it.
struct ListBukuPerpustakaan {
    QList<model_all_buku_perpustakaan::Payload> listData{};

    static auto wireFields() { return wire::fields(WIRE_KEYS(ListBukuPerpustakaan, listData)); }
    friend bool operator==(const ListBukuPerpustakaan&, const ListBukuPerpustakaan&) = default;
};

} // namespace model_list_buku_perpustakaan

using model_list_buku_perpustakaan::ListBukuPerpustakaan;
