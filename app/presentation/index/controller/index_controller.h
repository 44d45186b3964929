#pragma once

#include "velmora_app.h"

#include "api/perpustakaan/model/model_perpustakaan.h"
#include "routes/controller.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmora {

// Application-wide controller of the home tab and the active library; found by type in the
// registry. So far it holds what the shared widgets and the account screens read of it: the
// active library, loaded by the code in the preference "kodePerpustakaan".
class VELMORA_APP_EXPORT IndexController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")
    // The active library as its JSON map, or null while none is loaded.
    Q_PROPERTY(QVariant perpustakaan READ perpustakaanVariant NOTIFY perpustakaanChanged)
    // Asset id of the active library's logo; empty without one.
    Q_PROPERTY(QString logoId READ logoId NOTIFY perpustakaanChanged)

public:
    using Controller::Controller;

    QCoro::Task<> onInit() override;

    const std::optional<model_perpustakaan::Perpustakaan>& perpustakaan() const {
        return m_perpustakaan;
    }
    // For tests and for screens that already hold the library.
    void setPerpustakaan(std::optional<model_perpustakaan::Perpustakaan> perpustakaan);

    // The active library's name, empty while none is loaded (used by the help links).
    QString namaPerpustakaan() const;
    QString logoId() const;

signals:
    void perpustakaanChanged();

private:
    QVariant perpustakaanVariant() const;

    std::optional<model_perpustakaan::Perpustakaan> m_perpustakaan;
    quint64 m_load = 0;
};

// The id of the active library: finds IndexController (making and starting it when only its
// factory is registered) and gives its library's id; none before the library has loaded, during
// a reload, or when the id is absent or empty. Callers then show empty lists and send nothing.
VELMORA_APP_EXPORT std::optional<QString> idPerpustakaanAktif();

} // namespace velmora
