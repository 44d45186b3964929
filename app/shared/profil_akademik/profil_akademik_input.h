#pragma once

#include "velmora_app.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "api/auth/model/model_auth_profile.h"

#include <nlohmann/json.hpp>

#include <optional>

// The four member kinds, shown and sent exactly as written, offered in this order.
namespace Civitas {
inline const QString mahasiswa = QStringLiteral("Mahasiswa");
inline const QString dosen = QStringLiteral("Dosen");
inline const QString staf = QStringLiteral("Staf");
inline const QString alumni = QStringLiteral("Alumni");
VELMORA_APP_EXPORT QStringList semua();
// Kinds identified by a student number.
VELMORA_APP_EXPORT bool pakaiNim(const QString& kind);
} // namespace Civitas

// The academic profile being entered: what registration and profile editing send under "profil".
// The embedding screen's controller owns it; the form only edits it. Every text exists for every
// kind, so switching the kind loses nothing that was typed.
class VELMORA_APP_EXPORT ProfilAkademikInput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen controller that owns it")
    Q_PROPERTY(QString civitas READ civitasText NOTIFY civitasChanged)
    Q_PROPERTY(bool adaCivitas READ adaCivitas NOTIFY civitasChanged)
    Q_PROPERTY(QDate tanggalLahir READ tanggalLahir NOTIFY tanggalLahirChanged)
    // The birth date as the views show it ("5 Maret 2024"), empty while none is set.
    Q_PROPERTY(QString tanggalLahirTeks READ tanggalLahirTeks NOTIFY tanggalLahirChanged)
    Q_PROPERTY(QString nim READ nim WRITE setNim NOTIFY changed)
    Q_PROPERTY(QString nip READ nip WRITE setNip NOTIFY changed)
    Q_PROPERTY(QString nidn READ nidn WRITE setNidn NOTIFY changed)
    Q_PROPERTY(QString programStudi READ programStudi WRITE setProgramStudi NOTIFY changed)
    Q_PROPERTY(QString fakultas READ fakultas WRITE setFakultas NOTIFY changed)
    Q_PROPERTY(QString unitKerja READ unitKerja WRITE setUnitKerja NOTIFY changed)
    Q_PROPERTY(QString tahunMasuk READ tahunMasuk WRITE setTahunMasuk NOTIFY changed)
    Q_PROPERTY(QString tahunLulus READ tahunLulus WRITE setTahunLulus NOTIFY changed)
    Q_PROPERTY(bool lengkap READ lengkap NOTIFY changed)

public:
    explicit ProfilAkademikInput(QObject* parent = nullptr);

    const std::optional<QString>& civitas() const { return m_civitas; }
    QString civitasText() const { return m_civitas.value_or(QString()); }
    bool adaCivitas() const { return m_civitas.has_value(); }
    Q_INVOKABLE void setCivitas(const QString& kind);
    void clearCivitas();

    QDate tanggalLahir() const { return m_tanggalLahir; }
    // An invalid date clears it.
    Q_INVOKABLE void setTanggalLahir(QDate date);
    // From the date picker's calendar fields, without any time-zone conversion.
    Q_INVOKABLE void pilihTanggalLahir(int year, int month, int day) {
        setTanggalLahir(QDate(year, month, day));
    }
    QString tanggalLahirTeks() const;

    QString nim() const { return m_nim; }
    QString nip() const { return m_nip; }
    QString nidn() const { return m_nidn; }
    QString programStudi() const { return m_programStudi; }
    QString fakultas() const { return m_fakultas; }
    QString unitKerja() const { return m_unitKerja; }
    QString tahunMasuk() const { return m_tahunMasuk; }
    QString tahunLulus() const { return m_tahunLulus; }
    void setNim(const QString& v) { setText(m_nim, v); }
    void setNip(const QString& v) { setText(m_nip, v); }
    void setNidn(const QString& v) { setText(m_nidn, v); }
    void setProgramStudi(const QString& v) { setText(m_programStudi, v); }
    void setFakultas(const QString& v) { setText(m_fakultas, v); }
    void setUnitKerja(const QString& v) { setText(m_unitKerja, v); }
    void setTahunMasuk(const QString& v) { setText(m_tahunMasuk, v); }
    void setTahunLulus(const QString& v) { setText(m_tahunLulus, v); }

    // Whether the chosen kind's required texts are all filled (blank after trimming counts empty).
    bool lengkap() const;
    // The "profil" object the service expects, or nothing while no kind is chosen.
    std::optional<nlohmann::ordered_json> toJson() const;
    // Fills the object from a stored profile; absent texts become "", nothing changes nothing.
    void isiDari(const std::optional<ProfilAkademik>& stored);
    Q_INVOKABLE void reset();

    // The label of the identifying number for a kind.
    static QString labelNomor(const QString& kind);

Q_SIGNALS:
    void civitasChanged();
    void tanggalLahirChanged();
    // Any text changed (also emitted with the kind and date, for `lengkap`).
    void changed();

private:
    void setText(QString& field, const QString& value);

    std::optional<QString> m_civitas;
    QDate m_tanggalLahir;
    QString m_nim;
    QString m_nip;
    QString m_nidn;
    QString m_programStudi;
    QString m_fakultas;
    QString m_unitKerja;
    QString m_tahunMasuk;
    QString m_tahunLulus;
};
