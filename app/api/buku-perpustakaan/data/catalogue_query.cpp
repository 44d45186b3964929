/*
 * Turns the choices of a catalogue screen into one query object.
 */
#include "api/buku-perpustakaan/data/catalogue_query.h"

wire::Json CatalogueQuery::toJson() const {
    wire::Json query = wire::Json::object();
    const QString search = q.trimmed();
    if (!search.isEmpty())
        query["q"] = search;
    if (!judul.trimmed().isEmpty())
        query["buku[judul][lke]"] = judul;
    if (katalogBukuPerpustakaanId)
        query["katalogBukuPerpustakaanId"] = *katalogBukuPerpustakaanId;
    if (isPin)
        query["isPin"] = true;
    // The value is the text "null", not a JSON null.
    if (promoOnly)
        query["buku[promo][noteql]"] = "null";
    if (page)
        query["page"] = *page;
    // Written last, so a filter key such as "page" replaces the value set above; a filter that is
    // not an object is ignored.
    if (filter.is_object()) {
        for (auto it = filter.begin(); it != filter.end(); ++it)
            query[it.key()] = it.value();
    }
    return query;
}
