#pragma once

#include "velmora_app.h"

#include "api/katalog-perpus/model/model_katalog_perpus_all.h"
#include "api/perpustakaan/model/model_perpustakaan.h"
#include "session/category_tile.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

namespace velmora {

// The member's active library, shared by the whole app: the library record and its catalogue
// categories, loaded by reload() from the library the member signed in to. Registered for the
// whole process; cleared when the member leaves. In QML it is the LibraryContext singleton.
class VELMORA_APP_EXPORT LibraryContext : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasPerpustakaan READ hasPerpustakaan NOTIFY perpustakaanChanged)
    Q_PROPERTY(QString nama READ nama NOTIFY perpustakaanChanged)
    // Asset id of the active library's logo; empty without one.
    Q_PROPERTY(QString logoId READ logoId NOTIFY perpustakaanChanged)
    // The categories as the tiles show them; empty until loaded.
    Q_PROPERTY(QList<velmora::CategoryTile> katalog READ katalogTiles NOTIFY katalogChanged)

public:
    using Katalog = QList<model_katalog_perpus_all::KatalogBukuPerpustakaan>;

    explicit LibraryContext(QObject* parent = nullptr);

    const std::optional<model_perpustakaan::Perpustakaan>& perpustakaan() const {
        return m_perpustakaan;
    }
    bool hasPerpustakaan() const { return m_perpustakaan.has_value(); }
    void setPerpustakaan(std::optional<model_perpustakaan::Perpustakaan> perpustakaan);

    // The library's id; none while no library is loaded or when its id is absent or empty.
    std::optional<QString> id() const;
    // The active library's name, empty while none is loaded.
    QString nama() const;
    QString logoId() const;

    // The categories that are not deleted, in the service's order; none until loaded.
    const std::optional<Katalog>& katalog() const { return m_katalog; }
    QList<CategoryTile> katalogTiles() const;
    void setKatalog(Katalog katalog);

    // Forgets the library, then loads the one stored at sign-in (its code) and its categories
    // (by the stored id); nothing without a stored code.
    QCoro::Task<> reload();
    // Forgets the library, then loads the library of this code and the categories of this id,
    // both sent before either is awaited. A failure is told and leaves that part as it was; an
    // answer that comes after a later load or a clear is dropped.
    QCoro::Task<> load(QString kode, std::optional<QString> id);

    // Forgets the library (its categories stay); loads still out are dropped when they answer.
    void forgetLibrary();
    // The two halves of a load, for a caller that sends them apart (the home sends its lists in
    // between). Each is dropped when a later forget, load or clear came before its answer.
    QCoro::Task<> loadLibrary(QString kode);
    QCoro::Task<> loadKatalog(QString id);

    // Forgets the library and its categories; loads still out are dropped when they answer.
    void clear();

Q_SIGNALS:
    void perpustakaanChanged();
    void katalogChanged();

private:
    QCoro::Task<> fetchLibrary(quint64 generation, QString kode);
    QCoro::Task<> fetchKatalog(quint64 generation, QString id);

    std::optional<model_perpustakaan::Perpustakaan> m_perpustakaan;
    std::optional<Katalog> m_katalog;
    quint64 m_generation = 0;
};

// The QML face of the registered context. A foreign singleton: QML would make its own instance
// of a default-constructible type instead of asking create().
struct VELMORA_APP_EXPORT LibraryContextQml {
    Q_GADGET
    QML_FOREIGN(velmora::LibraryContext)
    QML_NAMED_ELEMENT(LibraryContext)
    QML_SINGLETON

public:
    // The registered context (registered here when a test has no start-up bindings).
    static LibraryContext* create(QQmlEngine*, QJSEngine*);
};

// The registered context, or null when none is (a test without the start-up bindings).
VELMORA_APP_EXPORT LibraryContext* libraryContext();

// The id of the active library; none without a context or a loaded library. Callers then show
// empty lists and send nothing.
VELMORA_APP_EXPORT std::optional<QString> idPerpustakaanAktif();

} // namespace velmora
