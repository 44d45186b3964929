#include "shared/paging/price_sort.h"

#include <algorithm>
#include <vector>

namespace velmora {

void sortByRentPrice(RecordListModel<model_all_buku_perpustakaan::Payload>& list, bool ascending) {
    if (!list.loaded())
        return;
    const QList<model_all_buku_perpustakaan::Payload>& records = list.records();
    // Sort the prices with their rows, then move each record once.
    std::vector<std::pair<qint64, int>> keys;
    keys.reserve(size_t(records.size()));
    for (int i = 0; i < records.size(); ++i) {
        const auto& buku = records.at(i).buku;
        keys.emplace_back(buku ? buku->hargaSewa.value_or(0) : 0, i);
    }
    std::stable_sort(keys.begin(), keys.end(), [ascending](const auto& a, const auto& b) {
        return ascending ? a.first < b.first : a.first > b.first;
    });
    // Rows are replaced in place rather than the list reset: a view keeps its delegates and
    // only refreshes the rows it shows.
    QList<model_all_buku_perpustakaan::Payload> sorted;
    sorted.reserve(records.size());
    for (const auto& key : keys)
        sorted.append(records.at(key.second));
    for (int row = 0; row < int(keys.size()); ++row) {
        if (keys[size_t(row)].second != row)
            list.replaceAt(row, std::move(sorted[row]));
    }
}

} // namespace velmora
