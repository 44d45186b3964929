/*
 * Holds an academic profile while it is typed and converts it from the stored form and to the JSON
 * that is sent. Edits end in the changed signal, which also carries kind and date changes, so
 * completeness is re-read after each of them. lengkap and toJson branch on the same kinds, so a
 * new kind or required text has to be added to both. Loading and resetting go through the same
 * setters as typing, which keeps the views in step.
 */
#include "shared/profil_akademik/profil_akademik_input.h"

#include "utils/date_text.h"
#include "utils/set_if_changed.h"

#include <QDateTime>

QStringList Civitas::semua() {
    return {mahasiswa, dosen, staf, alumni};
}

bool Civitas::pakaiNim(const QString& kind) {
    return kind == mahasiswa || kind == alumni;
}

namespace {

bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

nlohmann::ordered_json trimmedOrNull(const QString& text) {
    const QString t = text.trimmed();
    // Blank text becomes JSON null instead of an empty string; " 123 " is sent as "123".
    if (t.isEmpty())
        return nullptr;
    return t.toStdString();
}

// Year, month and day from the date's own calendar fields: no time-zone conversion.
std::string isoDate(QDate d) {
    // Padded with zeros to a fixed width: 5 March 2024 gives "2024-03-05".
    return QStringLiteral("%1-%2-%3")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .toStdString();
}

// A stored birth date is an ISO date or date-time; its calendar date is taken as written.
std::optional<QDate> parseDate(const QString& text) {
    // Ten characters is the length of a plain yyyy-MM-dd date; any other length has to parse as a
    // date-time.
    if (text.size() == 10) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    const QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dt.isValid())
        return std::nullopt;
    // The parsed date-time only proves the text valid. Taking the day from the text means
    // "2001-03-05T23:30:00Z" stays 5 March in any local time zone.
    return QDate::fromString(text.left(10), Qt::ISODate);
}

} // namespace

ProfilAkademikInput::ProfilAkademikInput(QObject* parent) : QObject(parent) {
    // lengkap is notified by changed alone, yet the kind decides which texts it requires, so that
    // signal has to be passed on.
    connect(this, &ProfilAkademikInput::civitasChanged, this, &ProfilAkademikInput::changed);
    connect(this, &ProfilAkademikInput::tanggalLahirChanged, this, &ProfilAkademikInput::changed);
}

void ProfilAkademikInput::setCivitas(const QString& kind) {
    velmora::setIfChanged(this, m_civitas, kind, &ProfilAkademikInput::civitasChanged);
}

void ProfilAkademikInput::clearCivitas() {
    if (!m_civitas)
        return;
    // No kind is a different state from an empty kind: adaCivitas, lengkap and toJson ask whether
    // a value exists, not whether it has text.
    m_civitas.reset();
    Q_EMIT civitasChanged();
}

void ProfilAkademikInput::setTanggalLahir(QDate date) {
    // Picking 30 February gives an invalid QDate and therefore clears the birth date.
    if (!date.isValid())
        date = QDate();
    velmora::setIfChanged(this, m_tanggalLahir, date, &ProfilAkademikInput::tanggalLahirChanged);
}

QString ProfilAkademikInput::tanggalLahirTeks() const {
    if (!m_tanggalLahir.isValid())
        return {};
    // startOfDay gives the first moment that exists on that day, even where a clock change skips
    // midnight.
    return velmora::formatTanggal(m_tanggalLahir.startOfDay());
}

void ProfilAkademikInput::setText(QString& field, const QString& value) {
    velmora::setIfChanged(this, field, value, &ProfilAkademikInput::changed);
}

bool ProfilAkademikInput::lengkap() const {
    if (!m_civitas)
        return false;
    const QString& kind = *m_civitas;
    if (Civitas::pakaiNim(kind)) {
        // An alumnus with number, programme, faculty and entry year filled is still incomplete
        // until the graduation year is there too. The birth date is not required for any kind.
        const bool dasar =
            !blank(m_nim) && !blank(m_programStudi) && !blank(m_fakultas) && !blank(m_tahunMasuk);
        return kind == Civitas::alumni ? dasar && !blank(m_tahunLulus) : dasar;
    }
    if (kind == Civitas::dosen)
        return !blank(m_nidn) && !blank(m_fakultas);
    if (kind == Civitas::staf)
        return !blank(m_nip) && !blank(m_unitKerja);
    // A stored kind outside the four can be held but never counts as complete.
    return false;
}

std::optional<nlohmann::ordered_json> ProfilAkademikInput::toJson() const {
    if (!m_civitas)
        return std::nullopt;
    const QString& kind = *m_civitas;
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["civitas"] = kind.toStdString();
    if (m_tanggalLahir.isValid())
        out["tanggalLahir"] = isoDate(m_tanggalLahir);
    // Only the texts of the current kind are written, even if others were typed earlier.
    // Completeness is not checked here: a blank required text goes out as null, while a lecturer's
    // optional programme is left out when blank. An unknown kind yields just the kind and any
    // birth date.
    if (Civitas::pakaiNim(kind)) {
        out["nim"] = trimmedOrNull(m_nim);
        out["programStudi"] = trimmedOrNull(m_programStudi);
        out["fakultas"] = trimmedOrNull(m_fakultas);
        out["tahunMasuk"] = trimmedOrNull(m_tahunMasuk);
        if (kind == Civitas::alumni)
            out["tahunLulus"] = trimmedOrNull(m_tahunLulus);
    } else if (kind == Civitas::dosen) {
        out["nidn"] = trimmedOrNull(m_nidn);
        out["fakultas"] = trimmedOrNull(m_fakultas);
        if (!blank(m_programStudi))
            out["programStudi"] = trimmedOrNull(m_programStudi);
    } else if (kind == Civitas::staf) {
        out["nip"] = trimmedOrNull(m_nip);
        out["unitKerja"] = trimmedOrNull(m_unitKerja);
    }
    return out;
}

void ProfilAkademikInput::isiDari(const std::optional<ProfilAkademik>& stored) {
    if (!stored)
        return;
    // A kind that is none of the four is kept as it is (and shows no selection).
    if (stored->civitas)
        setCivitas(*stored->civitas);
    else
        clearCivitas();
    // A stored date that cannot be parsed clears the field, so no date from an earlier profile
    // remains.
    setTanggalLahir(stored->tanggalLahir ? parseDate(*stored->tanggalLahir).value_or(QDate())
                                         : QDate());
    setNim(stored->nim.value_or(QString()));
    setNip(stored->nip.value_or(QString()));
    setNidn(stored->nidn.value_or(QString()));
    setProgramStudi(stored->programStudi.value_or(QString()));
    setFakultas(stored->fakultas.value_or(QString()));
    setUnitKerja(stored->unitKerja.value_or(QString()));
    setTahunMasuk(stored->tahunMasuk.value_or(QString()));
    setTahunLulus(stored->tahunLulus.value_or(QString()));
}

void ProfilAkademikInput::reset() {
    clearCivitas();
    setTanggalLahir(QDate());
    // Pointers, because a list of QString values would hold copies and leave the members
    // untouched.
    for (QString* field : {&m_nim, &m_nip, &m_nidn, &m_programStudi, &m_fakultas, &m_unitKerja,
                           &m_tahunMasuk, &m_tahunLulus})
        setText(*field, QString());
}

QString ProfilAkademikInput::labelNomor(const QString& kind) {
    if (kind == Civitas::dosen)
        return QStringLiteral("NIDN/NIDK");
    if (kind == Civitas::staf)
        return QStringLiteral("NIP");
    if (kind == Civitas::alumni)
        return QStringLiteral("NIM (semasa kuliah)");
    // Also the fallback for an empty or unknown kind.
    return QStringLiteral("NIM");
}
