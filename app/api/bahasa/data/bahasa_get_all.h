#pragma once

// The book languages offered by the catalogue filter: a reduced, display-ready record (an id and
// one label), read only.

#include "api/api_client.h"
#include "api/json/wire_fields.h"

namespace bahasa_get_all {

struct VELMORA_APP_EXPORT Bahasa {
    // "id" as text (a number becomes its decimal text); empty when absent.
    QString id;
    // "bahasaResmi" as text, else "negara", else "-".
    QString label;

    // Never fails: every value has a text form.
    static Bahasa fromJson(const wire::Json& object);
    friend bool operator==(const Bahasa&, const Bahasa&) = default;
};

// The "result" of the read. Elements that are not objects are skipped; deleted languages
// (a "deletedAt" that is not null) are left out; a "listBahasa" that is not a list is unreadable.
struct VELMORA_APP_EXPORT BahasaList {
    QList<Bahasa> list;

    static auto wireFields() {
        return wire::fields(wire::custom(&BahasaList::readList, &BahasaList::writeNothing));
    }

private:
    static void readList(const wire::Json& object, BahasaList& record);
    static void writeNothing(const BahasaList&, wire::Json&) {}
};

} // namespace bahasa_get_all

// The language choices of the catalogue filter: GET "/bahasa".
VELMORA_APP_EXPORT QCoro::Task<APIResponse<QList<bahasa_get_all::Bahasa>>> getAllBahasa();
