#pragma once

#include "velmora_app.h"

#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"
#include "api/hak-akses/model/model_all_access.h"
#include "api/hak-akses/model/model_check_access.h"
#include "api/hak-akses/model/model_last_access.h"
#include "api/hak-akses/model/model_set_default_access_right.h"
#include "api/katalog-perpus/model/model_katalog_perpus_all.h"
#include "api/perpustakaan/model/model_perpustakaan.h"
#include "routes/controller.h"
#include "shared/layout/tab_controller.h"
#include "shared/model/record_list_model.h"
#include "shared/paging/catalogue_pager.h"

#include <QCoro/QCoroQmlTask>

#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmora {

// Application-wide holder of the member's active library and of what the home tab and the
// promotions screen show: the library, its categories, seven book lists, the banner ids, the
// promotion paging and the selected tab of the main navigation. Found by type in the registry.
//
// onInit loads it all again. Every run carries a number; answers of an earlier run that come
// back after a later one started are dropped, so one library's lists never land in another's.
class VELMORA_APP_EXPORT IndexController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")
    // The active library as its JSON map, or null while none is loaded.
    Q_PROPERTY(QVariant perpustakaan READ perpustakaanVariant NOTIFY perpustakaanChanged)
    Q_PROPERTY(bool hasPerpustakaan READ hasPerpustakaan NOTIFY perpustakaanChanged)
    // Asset id of the active library's logo; empty without one.
    Q_PROPERTY(QString logoId READ logoId NOTIFY perpustakaanChanged)
    // The library's catalogue categories (JSON maps), or null until loaded.
    Q_PROPERTY(QVariant katalog READ katalogVariant NOTIFY katalogChanged)
    Q_PROPERTY(velmora::RecordListModelBase* bukuPin READ bukuPin CONSTANT)
    Q_PROPERTY(velmora::RecordListModelBase* bukuSemua READ bukuSemua CONSTANT)
    Q_PROPERTY(velmora::RecordListModelBase* bukuPromo READ bukuPromo CONSTANT)
    Q_PROPERTY(velmora::RecordListModelBase* bukuBaruDibaca READ bukuBaruDibaca CONSTANT)
    Q_PROPERTY(velmora::RecordListModelBase* bukuTerpopuler READ bukuTerpopuler CONSTANT)
    Q_PROPERTY(
        velmora::RecordListModelBase* bukuTerpopulerMingguan READ bukuTerpopulerMingguan CONSTANT)
    Q_PROPERTY(velmora::RecordListModelBase* bukuTerbaru READ bukuTerbaru CONSTANT)
    Q_PROPERTY(QStringList bannerIds READ bannerIds NOTIFY bannerIdsChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY isLoadingMoreChanged)
    Q_PROPERTY(int promoPage READ promoPage NOTIFY promoPageChanged)
    Q_PROPERTY(velmora::TabController* tabController READ tabController CONSTANT)

public:
    using Item = model_all_buku_perpustakaan::Payload;

    explicit IndexController(QObject* parent = nullptr);

    // Loads the library context; returns once the access chain, the stored code and id and the
    // default banners are done, with the ten list requests started and not awaited.
    QCoro::Task<> onInit() override;
    // The next promotion page (the fallback library id stands in while no library is loaded).
    QCoro::Task<> loadMorePromo(QString fallbackId);
    // The promotions list's scroll hook; nothing until a run has attached it.
    Q_INVOKABLE void onPromoScrolled(double offset, double maxExtent);
    // Asks the view to open the large banner viewer over these ids, at this one.
    Q_INVOKABLE void showLargeBanner(const QStringList& ids, int index);
    // Reloads the context and then the member's profile (the home tab's pull-to-refresh).
    Q_INVOKABLE QCoro::QmlTask refreshHome();

    const std::optional<model_perpustakaan::Perpustakaan>& perpustakaan() const {
        return m_perpustakaan;
    }
    bool hasPerpustakaan() const { return m_perpustakaan.has_value(); }
    // For tests and for screens that already hold the library.
    void setPerpustakaan(std::optional<model_perpustakaan::Perpustakaan> perpustakaan);

    // The categories that are not deleted, in the service's order; none until loaded. A new run
    // keeps the previous value until its answer comes.
    const std::optional<QList<model_katalog_perpus_all::KatalogBukuPerpustakaan>>& katalog() const {
        return m_katalog;
    }

    const std::optional<ModelLastAccess>& lastAccess() const { return m_lastAccess; }
    const std::optional<ModelCheckAccess>& checkAccessResult() const { return m_checkAccess; }
    const std::optional<ModelSetDefaultAccessRight>& setDefaultAccessRightResult() const {
        return m_setDefaultAccessRight;
    }
    const std::optional<ModelAllAccess>& allAccess() const { return m_allAccess; }

    RecordListModelBase* bukuPin() { return &m_bukuPin; }
    RecordListModelBase* bukuSemua() { return &m_bukuSemua; }
    RecordListModelBase* bukuPromo() { return m_promo.items(); }
    RecordListModelBase* bukuBaruDibaca() { return &m_bukuBaruDibaca; }
    RecordListModelBase* bukuTerpopuler() { return &m_bukuTerpopuler; }
    RecordListModelBase* bukuTerpopulerMingguan() { return &m_bukuTerpopulerMingguan; }
    RecordListModelBase* bukuTerbaru() { return &m_bukuTerbaru; }
    CataloguePager& promo() { return m_promo; }

    QStringList bannerIds() const { return m_bannerIds; }
    bool isLoadingMore() const { return m_promo.isLoadingMore(); }
    int promoPage() const { return m_promo.page(); }
    TabController* tabController() { return &m_tabController; }

    // The active library's name, empty while none is loaded (used by the help links).
    QString namaPerpustakaan() const;
    QString logoId() const;

signals:
    void perpustakaanChanged();
    void katalogChanged();
    void bannerIdsChanged();
    void isLoadingMoreChanged();
    void promoPageChanged();
    void largeBannerRequested(const QStringList& ids, int index);

private:
    QVariant perpustakaanVariant() const;
    QVariant katalogVariant() const;
    std::optional<QString> libraryIdOr(const std::optional<QString>& fallback) const;
    void startLists(quint64 run, const QString& kode, const std::optional<QString>& fallbackId);
    QCoro::Task<> accessChain(quint64 run);
    QCoro::Task<> loadAllAccess(quint64 run);
    QCoro::Task<> loadLibrary(quint64 run, QString kode);
    QCoro::Task<> loadPage(quint64 run, QString id, CatalogueQuery query,
                           RecordListModel<Item>* into, bool emptyOnFailure);
    QCoro::Task<> loadPromoFirstPage(quint64 run, QString id);
    QCoro::Task<> loadKatalog(quint64 run, QString id);
    QCoro::Task<> loadList(quint64 run, int which, QString id);
    bool current(quint64 run) const { return run == m_run; }

    std::optional<ModelLastAccess> m_lastAccess;
    std::optional<ModelCheckAccess> m_checkAccess;
    std::optional<ModelSetDefaultAccessRight> m_setDefaultAccessRight;
    std::optional<model_perpustakaan::Perpustakaan> m_perpustakaan;
    std::optional<QList<model_katalog_perpus_all::KatalogBukuPerpustakaan>> m_katalog;
    RecordListModel<Item> m_bukuPin;
    RecordListModel<Item> m_bukuSemua;
    CataloguePager m_promo;
    RecordListModel<Item> m_bukuBaruDibaca;
    RecordListModel<Item> m_bukuTerpopuler;
    RecordListModel<Item> m_bukuTerpopulerMingguan;
    RecordListModel<Item> m_bukuTerbaru;
    QStringList m_bannerIds;
    std::optional<ModelAllAccess> m_allAccess;
    TabController m_tabController{4, this};
    std::optional<QString> m_fallbackId;
    bool m_promoListening = false;
    quint64 m_run = 0;
};

// The id of the active library: finds IndexController (making and starting it when only its
// factory is registered) and gives its library's id; none before the library has loaded, during
// a reload, or when the id is absent or empty. Callers then show empty lists and send nothing.
VELMORA_APP_EXPORT std::optional<QString> idPerpustakaanAktif();

} // namespace velmora
