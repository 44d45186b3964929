#pragma once

#include "velmora_app.h"

#include "api/buku-perpustakaan/model/model_one_buku_perpustakaan.h"
#include "api/json/wire_fields.h"

#include <QList>
#include <QString>

#include <optional>

namespace velmora {

// One row of the facts box of the book page.
struct BookFact {
    std::optional<QString> label;
    std::optional<QString> nilai;

    static auto wireFields() {
        return wire::fields(wire::field("label", &BookFact::label),
                            wire::field("nilai", &BookFact::nilai));
    }
    friend bool operator==(const BookFact&, const BookFact&) = default;
};

// The facts of a book in the page's order, keeping only those whose value is not blank (values
// stay as stored, untrimmed). Empty without a book.
VELMORA_APP_EXPORT QList<BookFact>
bookFacts(const std::optional<model_one_buku_perpustakaan::Buku>& buku);

// A JSON value of any kind as text: a text as it is, other values as JSON writes them; none for
// null.
VELMORA_APP_EXPORT std::optional<QString> jsonAsText(const wire::Json& value);

} // namespace velmora
