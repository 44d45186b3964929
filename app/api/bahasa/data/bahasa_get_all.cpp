/*
 * Fetches the languages and reduces them to pairs of id and label. The answer goes through the
 * call's fromJson to BahasaList's custom reader, which filters the elements and builds each kept
 * one with Bahasa::fromJson. Missing keys and JSON nulls are treated alike throughout, because
 * every lookup goes through ambil.
 */
#include "api/bahasa/data/bahasa_get_all.h"

namespace bahasa_get_all {

namespace {

// The text form of any present value: a text unchanged, anything else as JSON writes it.
QString teks(const wire::Json& value) {
    // Taken directly, since dump would put quotation marks around a text and escape characters in
    // it.
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string&>());
    return QString::fromStdString(value.dump());
}

// The result points into the given object, so it must not outlive that object or a change to it.
const wire::Json* ambil(const wire::Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

} // namespace

Bahasa Bahasa::fromJson(const wire::Json& object) {
    Bahasa bahasa;
    if (const wire::Json* id = ambil(object, "id"))
        bahasa.id = teks(*id);
    // Only a missing or null value moves on to the next key; an empty text counts as present and
    // gives an empty label.
    if (const wire::Json* resmi = ambil(object, "bahasaResmi"))
        bahasa.label = teks(*resmi);
    else if (const wire::Json* negara = ambil(object, "negara"))
        bahasa.label = teks(*negara);
    else
        bahasa.label = QStringLiteral("-");
    return bahasa;
}

void BahasaList::readList(const wire::Json& object, BahasaList& record) {
    // Cleared first, so that an absent or null list leaves an empty record and not old entries.
    record.list.clear();
    const wire::Json* list = ambil(object, "listBahasa");
    if (!list)
        return;
    if (!list->is_array())
        wire::fail("list", *list);
    for (const wire::Json& element : *list) {
        if (!element.is_object() || ambil(element, "deletedAt"))
            continue;
        record.list.append(Bahasa::fromJson(element));
    }
}

} // namespace bahasa_get_all

QCoro::Task<APIResponse<QList<bahasa_get_all::Bahasa>>> getAllBahasa() {
    APIParam<QList<bahasa_get_all::Bahasa>> param;
    param.path = QStringLiteral("/bahasa");
    // The call's type is the bare list, so this unwraps it from the record that the mapping reads.
    param.fromJson = [](const wire::Json& result) {
        return wire::read<bahasa_get_all::BahasaList>(result).list;
    };
    return apiClient().get(std::move(param));
}
