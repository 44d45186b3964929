#pragma once

#include "api/json/wire_json.h"
#include "velmora_app.h"

#include <QString>

#include <optional>

// The query of a catalogue page, built from what the screens hand in. Keys are written in a fixed
// order and only when they apply:
//   "q"                          the search text, trimmed, when not empty
//   "buku[judul][lke]"           the title search as typed, when its trimmed form is not empty
//   "katalogBukuPerpustakaanId"  a catalogue category
//   "isPin"                      true: pinned books only
//   "buku[promo][noteql]"        "null": books with a promotion only
//   "page"                       a further page
//   then the catalogue filter's own keys, in the filter's order.
struct VELMORA_APP_EXPORT CatalogueQuery {
    QString q{};
    QString judul{};
    std::optional<QString> katalogBukuPerpustakaanId{};
    bool isPin = false;
    bool promoOnly = false;
    std::optional<qint64> page{};
    wire::Json filter = wire::Json::object();

    wire::Json toJson() const;
};
