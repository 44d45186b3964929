/*
 * Sets up three records, a page of items that hold icons, and reads and writes them through the
 * table each returns from wireFields(). A table entry ties a JSON key to a member, and the
 * member's type or a rule given with the entry decides which values are accepted. Nothing is
 * shared between the records.
 */
#pragma once

// Small wire models that exercise every field kind and rule of the JSON layer.

#include "api/json/as_int.h"
#include "api/json/wire_fields.h"

namespace sample_models {

// A rule of the kind model files add for themselves: text with a default, numbers turned to text.
struct TextOr {
    // A bare pointer, so the text must outlive the rule; the literal "-" used below does.
    const char* fallback;
    // Scalars become their JSON text: 7 reads as "7" and true as "true". An object or a list is
    // refused through wire::fail.
    void read(const wire::Json* v, QString& member) const {
        if (wire::isAbsent(v))
            member = QString::fromUtf8(fallback);
        else if (v->is_string())
            member = QString::fromStdString(v->get<std::string>());
        else if (v->is_number() || v->is_boolean())
            member = QString::fromStdString(v->dump());
        else
            wire::fail("text or number", *v);
    }
    // What was read as a number goes back as text: 7 comes in, "7" goes out.
    wire::Json write(const QString& member) const { return member.toStdString(); }
};

struct Icon {
    std::optional<QString> id;
    std::optional<QString> originalName;

    static auto wireFields() {
        return wire::fields(wire::field("id", &Icon::id),
                            wire::field("originalName", &Icon::originalName));
    }
    friend bool operator==(const Icon&, const Icon&) = default;
};

struct Item {
    std::optional<QString> id;
    std::optional<qint64> urutan;
    std::optional<double> persen;
    std::optional<bool> isPin;
    std::optional<wire::WireDateTime> createdAt;
    wire::Json keterangan;
    std::optional<Icon> icon;
    QList<Icon> banner;
    QList<qint64> halaman;
    std::optional<qint64> jumlahHalaman;
    QString nama;

    // durasiHari has a check but no member, so its value is not kept in the record.
    static auto wireFields() {
        return wire::fields(
            wire::field("id", &Item::id), wire::field("urutan", &Item::urutan),
            wire::field("persen", &Item::persen), wire::field("isPin", &Item::isPin),
            wire::field("createdAt", &Item::createdAt),
            wire::field("keterangan", &Item::keterangan), wire::field("icon", &Item::icon),
            wire::field("banner", &Item::banner), wire::field("halaman", &Item::halaman),
            wire::field("jumlahHalaman", &Item::jumlahHalaman, wire::asIntRule),
            wire::field("nama", &Item::nama, TextOr{"-"}),
            wire::checkOnly("durasiHari", wire::expect<std::optional<double>>));
    }
    friend bool operator==(const Item&, const Item&) = default;
};

struct Page {
    std::optional<qint64> totalData;
    QList<Item> payload;

    static auto wireFields() {
        return wire::fields(wire::field("totalData", &Page::totalData),
                            wire::field("payload", &Page::payload));
    }
};

} // namespace sample_models
