#pragma once

#include "api/katalog-perpus/model/model_katalog_perpus_all.h"
#include "routes/controller.h"
#include "shared/model/record_list_model.h"
#include "shared/widget/widget_enums.h"
#include "velmora_app.h"

#include <QCoro/QCoroTask>
#include <QStringList>

namespace velmora {

// "/kategori-minat": the catalogue categories the member likes, kept in his profile as ids.
class VELMORA_APP_EXPORT KategoriMinatController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the route's binding")
    // The categories as they were when the screen opened.
    Q_PROPERTY(velmora::RecordListModelBase* semuaKategori READ semuaKategori CONSTANT)
    // The chosen ids in the order they are sent: kept ones first, then new ones as tapped.
    Q_PROPERTY(QStringList dipilih READ dipilih NOTIFY dipilihChanged)
    Q_PROPERTY(ButtonStates::Value simpanState READ simpanState NOTIFY simpanStateChanged)

public:
    explicit KategoriMinatController(QObject* parent = nullptr);

    QCoro::Task<> onInit() override;

    RecordListModelBase* semuaKategori() { return &m_kategori; }
    const RecordListModel<model_katalog_perpus_all::KatalogBukuPerpustakaan>& kategori() const {
        return m_kategori;
    }
    QStringList dipilih() const { return m_dipilih; }
    QStringList awal() const { return m_awal; }
    ButtonState simpanState() const { return m_simpanState; }

    Q_INVOKABLE void toggle(const QString& id);
    QCoro::Task<> simpan();
    Q_INVOKABLE void simpanSekarang();

Q_SIGNALS:
    void dipilihChanged();
    void simpanStateChanged();

private:
    bool adaPerubahan() const;
    void setSimpanState(ButtonState state);

    RecordListModel<model_katalog_perpus_all::KatalogBukuPerpustakaan> m_kategori;
    QStringList m_dipilih;
    QStringList m_awal;
    ButtonState m_simpanState = ButtonState::Disable;
};

} // namespace velmora
