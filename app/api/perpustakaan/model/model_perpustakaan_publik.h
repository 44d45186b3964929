#pragma once

// The partner libraries that may be searched before sign-in.

#include "api/perpustakaan/model/model_perpustakaan.h"

namespace model_perpustakaan_publik {

struct DaftarPerpustakaanPublik {
    QList<model_perpustakaan::Perpustakaan> listPerpustakaan;

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(DaftarPerpustakaanPublik, listPerpustakaan));
    }
    friend bool operator==(const DaftarPerpustakaanPublik&,
                           const DaftarPerpustakaanPublik&) = default;
};

} // namespace model_perpustakaan_publik

using model_perpustakaan_publik::DaftarPerpustakaanPublik;
