#pragma once

#include "velmora_app.h"

#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"
#include "shared/model/record_list_model.h"

namespace velmora {

// Sorts a shown catalogue list in place by the rent price of each item (a missing book or price
// counts 0), lowest first when `ascending`. Items of equal price keep their order. Nothing
// happens to a list that is none.
VELMORA_APP_EXPORT void sortByRentPrice(RecordListModel<model_all_buku_perpustakaan::Payload>& list,
                                        bool ascending);

} // namespace velmora
