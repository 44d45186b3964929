#pragma once

#include "api/perpustakaan/model/model_perpustakaan.h"
#include "routes/controller.h"
#include "velmora_app.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QStringList>

#include <optional>

namespace velmora {

// "/about-library": the library that manages the member's content, loaded on every visit by the
// stored library code, and its rules document.
class VELMORA_APP_EXPORT AboutLibraryController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the route's binding")
    Q_PROPERTY(bool loaded READ loaded NOTIFY perpustakaanChanged)
    Q_PROPERTY(QString namaTampil READ namaTampil NOTIFY perpustakaanChanged)
    Q_PROPERTY(QString logoId READ logoId NOTIFY perpustakaanChanged)
    Q_PROPERTY(QString deskripsi READ deskripsi NOTIFY perpustakaanChanged)
    Q_PROPERTY(QStringList kontak READ kontak NOTIFY perpustakaanChanged)
    Q_PROPERTY(QString tataTertibId READ tataTertibId NOTIFY perpustakaanChanged)
    // The rules document: its bytes once fetched, and whether a fetch runs or failed.
    Q_PROPERTY(QByteArray dokumen READ dokumen NOTIFY dokumenChanged)
    Q_PROPERTY(bool dokumenLoading READ dokumenLoading NOTIFY dokumenChanged)
    Q_PROPERTY(bool dokumenGagal READ dokumenGagal NOTIFY dokumenChanged)

public:
    using Controller::Controller;

    QCoro::Task<> onInit() override;

    const std::optional<model_perpustakaan::Perpustakaan>& perpustakaan() const {
        return m_perpustakaan;
    }
    bool loaded() const { return m_perpustakaan.has_value(); }
    QString namaTampil() const;
    QString logoId() const;
    QString deskripsi() const;
    // Address, e-mail, telephone and "Berdiri <year>", the empty ones left out.
    QStringList kontak() const;
    QString tataTertibId() const;

    QByteArray dokumen() const { return m_dokumen; }
    bool dokumenLoading() const { return m_dokumenLoading; }
    bool dokumenGagal() const { return m_dokumenGagal; }
    // Fetches the rules document from its public address (the last request wins).
    QCoro::Task<> muatTataTertib();
    Q_INVOKABLE void bukaTataTertib();

Q_SIGNALS:
    void perpustakaanChanged();
    void dokumenChanged();

private:
    std::optional<model_perpustakaan::Perpustakaan> m_perpustakaan;
    QByteArray m_dokumen;
    bool m_dokumenLoading = false;
    bool m_dokumenGagal = false;
    quint64 m_dokumenGeneration = 0;
};

} // namespace velmora
