#pragma once

#include "velmora_app.h"

#include "api/katalog-perpus/model/model_katalog_perpus_all.h"
#include "api/perpustakaan/model/model_perpustakaan.h"
#include "session/tab_controller.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmora {

// The member's active library, shared by the whole app: the library record, its catalogue
// categories and the selected tab of the main navigation. The home tab loads it; every other
// screen only reads it. Registered for the whole process; cleared when the member leaves.
class VELMORA_APP_EXPORT LibraryContext : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("registered at start")
    // The active library as its JSON map, or null while none is loaded.
    Q_PROPERTY(QVariant perpustakaan READ perpustakaanVariant NOTIFY perpustakaanChanged)
    Q_PROPERTY(bool hasPerpustakaan READ hasPerpustakaan NOTIFY perpustakaanChanged)
    // Asset id of the active library's logo; empty without one.
    Q_PROPERTY(QString logoId READ logoId NOTIFY perpustakaanChanged)
    // The library's catalogue categories (JSON maps), or null until loaded.
    Q_PROPERTY(QVariant katalog READ katalogVariant NOTIFY katalogChanged)
    Q_PROPERTY(velmora::TabController* tabController READ tabController CONSTANT)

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
    // The active library's name, empty while none is loaded (used by the help links).
    QString nama() const;
    QString logoId() const;

    // The categories that are not deleted, in the service's order; none until loaded.
    const std::optional<Katalog>& katalog() const { return m_katalog; }
    void setKatalog(Katalog katalog);

    TabController* tabController() { return &m_tabController; }

    // Forgets the library and its categories and selects the first tab again.
    void clear();

Q_SIGNALS:
    void perpustakaanChanged();
    void katalogChanged();

private:
    QVariant perpustakaanVariant() const;
    QVariant katalogVariant() const;

    std::optional<model_perpustakaan::Perpustakaan> m_perpustakaan;
    std::optional<Katalog> m_katalog;
    TabController m_tabController{4, this};
};

// The registered context, or null when none is (a test without the start-up bindings).
VELMORA_APP_EXPORT LibraryContext* libraryContext();

// The id of the active library; none without a context or a loaded library. Callers then show
// empty lists and send nothing.
VELMORA_APP_EXPORT std::optional<QString> idPerpustakaanAktif();

} // namespace velmora
