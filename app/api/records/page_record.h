#pragma once

#include "api/json/wire_fields.h"

#include <QList>

#include <optional>

// One page of a paged answer: its counts and its items. NextPage is the kind of "nextPage"
// (an integer in most answers; any value, held as it came, where the service sends other forms).
namespace page_record {

template <class Item, class NextPage = std::optional<qint64>> struct Page {
    std::optional<qint64> totalAllData{};
    std::optional<qint64> totalData{};
    std::optional<qint64> limit{};
    std::optional<qint64> totalPage{};
    std::optional<qint64> currentPage{};
    std::optional<qint64> lastPage{};
    NextPage nextPage{};
    wire::Json previousPage{};
    QList<Item> payload{};

    static auto wireFields() {
        return wire::fields(WIRE_KEYS(Page, totalAllData, totalData, limit, totalPage, currentPage,
                                      lastPage, nextPage, previousPage, payload));
    }
    friend bool operator==(const Page&, const Page&) = default;
};

} // namespace page_record
