/*
 * Nests programmes in faculties and faculties in one list, each record mapped by its own
 * wireFields(). Names go through TeksAtauKosong, so callers get a plain QString, and a missing
 * name looks the same as an empty one.
 */
#pragma once

// A library's faculties with their study programmes, for the academic-profile form.

#include "api/json/wire_fields.h"

namespace model_fakultas {

// Text that is empty rather than absent; still strictly text.
struct TeksAtauKosong {
    void read(const wire::Json* v, QString& member) const {
        if (wire::isAbsent(v)) {
            // Without this, a member that already held text would keep it when the key is missing
            // or null.
            member.clear();
            return;
        }
        // A number such as 12 is refused here, whereas coerce::TextOr would turn it into "12".
        if (!v->is_string())
            wire::fail("text", *v);
        member = QString::fromStdString(v->get_ref<const std::string&>());
    }
    // A name that was absent on reading is written back as an empty text, not as null.
    wire::Json write(const QString& member) const { return member.toStdString(); }
};

struct ProgramStudi {
    QString nama;

    static auto wireFields() {
        return wire::fields(WIRE_FIELD(ProgramStudi, nama, TeksAtauKosong{}));
    }
    friend bool operator==(const ProgramStudi&, const ProgramStudi&) = default;
};

struct Fakultas {
    QString nama;
    QList<ProgramStudi> programStudi;

    static auto wireFields() {
        return wire::fields(WIRE_FIELD(Fakultas, nama, TeksAtauKosong{}),
                            WIRE_KEYS(Fakultas, programStudi));
    }
    friend bool operator==(const Fakultas&, const Fakultas&) = default;
};

struct DaftarFakultas {
    QList<Fakultas> listFakultas;

    static auto wireFields() { return wire::fields(WIRE_KEYS(DaftarFakultas, listFakultas)); }
    friend bool operator==(const DaftarFakultas&, const DaftarFakultas&) = default;
};

} // namespace model_fakultas

using model_fakultas::DaftarFakultas;
using model_fakultas::Fakultas;
using model_fakultas::ProgramStudi;
