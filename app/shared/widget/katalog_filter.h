#pragma once

#include "api/bahasa/data/bahasa_get_all.h"
#include "api/json/wire_json.h"
#include "shared/widget/language_choice.h"
#include "velmora_app.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroQmlTask>
#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

namespace velmora {

// The narrowing a member puts on a catalogue listing: one language, a range of publication
// years, only books that can be borrowed now, and a sort order. The screen controller that owns
// it merges toQuery() into every catalogue request; KatalogFilterBar edits it.
//
// The two year texts are deliberately not observable: the filter chip's count follows a change
// of language or of the switch at once, and a change of the years when it is next drawn.
class VELMORA_APP_EXPORT KatalogFilter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QVariant bahasaId READ bahasaIdVariant WRITE setBahasaIdVariant NOTIFY bahasaIdChanged)
    Q_PROPERTY(QString tahunMin READ tahunMin WRITE setTahunMin NOTIFY tahunChanged)
    Q_PROPERTY(QString tahunMax READ tahunMax WRITE setTahunMax NOTIFY tahunChanged)
    Q_PROPERTY(bool bisaDipinjam READ bisaDipinjam WRITE setBisaDipinjam NOTIFY bisaDipinjamChanged)
    Q_PROPERTY(QString urut READ urut WRITE setUrut NOTIFY urutChanged)
    // The languages to choose from; empty until loaded.
    Q_PROPERTY(QList<velmora::LanguageChoice> daftarBahasa READ daftarBahasaChoices NOTIFY
                   daftarBahasaChanged)
    Q_PROPERTY(bool adaFilter READ adaFilter NOTIFY filterChanged)
    Q_PROPERTY(int jumlahFilterAktif READ jumlahFilterAktif NOTIFY filterChanged)

public:
    using Query = QList<std::pair<QString, QString>>;

    explicit KatalogFilter(QObject* parent = nullptr);

    // The sort orders offered, in this order, with their labels.
    static const QList<std::pair<QString, QString>>& urutan();
    // The label of a sort key; "Urutkan" for a key not in the table.
    static QString labelUrut(const QString& key);

    std::optional<QString> bahasaId() const { return m_bahasaId; }
    void setBahasaId(std::optional<QString> id);
    QString tahunMin() const { return m_tahunMin; }
    void setTahunMin(const QString& text);
    QString tahunMax() const { return m_tahunMax; }
    void setTahunMax(const QString& text);
    bool bisaDipinjam() const { return m_bisaDipinjam; }
    void setBisaDipinjam(bool on);
    QString urut() const { return m_urut; }
    void setUrut(const QString& key);
    const std::optional<QList<bahasa_get_all::Bahasa>>& daftarBahasa() const {
        return m_daftarBahasa;
    }
    bool bahasaDimuat() const { return m_bahasaDimuat; }

    // The query keys, in this order, each only when it applies: "bahasaId", "tahunMin",
    // "tahunMax", "bisaDipinjam" ("1"), "urut" (unless "judul").
    Query toQuery() const;
    // The same keys as a JSON object, for the catalogue requests' query parameters.
    wire::Json toQueryJson() const;
    Q_INVOKABLE QVariantList toQueryList() const;

    bool adaFilter() const;
    int jumlahFilterAktif() const;

    // Loads the language choices once; a second call while the first runs returns at once.
    QCoro::Task<> muatBahasa();
    Q_INVOKABLE QCoro::QmlTask muatBahasaQml();

    // Clears language, years and the switch; the sort key stays.
    Q_INVOKABLE void reset();
    // Releases the year texts; the last call of the owner.
    void dispose();

    // The language choices are read through this; tests replace it.
    using BahasaLoader = std::function<QCoro::Task<std::optional<QList<bahasa_get_all::Bahasa>>>()>;
    void setBahasaLoader(BahasaLoader loader) { m_loader = std::move(loader); }

Q_SIGNALS:
    void bahasaIdChanged();
    void tahunChanged();
    void bisaDipinjamChanged();
    void urutChanged();
    void daftarBahasaChanged();
    void filterChanged();

private:
    QVariant bahasaIdVariant() const;
    void setBahasaIdVariant(const QVariant& id);
    QList<LanguageChoice> daftarBahasaChoices() const;

    std::optional<QString> m_bahasaId;
    QString m_tahunMin;
    QString m_tahunMax;
    bool m_bisaDipinjam = false;
    QString m_urut = QStringLiteral("judul");
    std::optional<QList<bahasa_get_all::Bahasa>> m_daftarBahasa;
    bool m_bahasaDimuat = false;
    BahasaLoader m_loader;
};

} // namespace velmora
