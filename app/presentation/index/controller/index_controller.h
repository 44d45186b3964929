#pragma once

#include "velmora_app.h"

#include "api/api_response.h"
#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"
#include "api/hak-akses/model/model_all_access.h"
#include "api/hak-akses/model/model_check_access.h"
#include "api/hak-akses/model/model_last_access.h"
#include "api/hak-akses/model/model_set_default_access_right.h"
#include "routes/controller.h"
#include "session/library_context.h"
#include "shared/model/book_list_model.h"
#include "shared/paging/catalogue_pager.h"

#include <QCoro/QCoroQmlTask>

#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmora {

// What the home tab and the promotions screen show: seven book lists, the banner ids (the
// defaults, then the active library's) and the promotion paging. Its runs start the reload of
// the library context (LibraryContext). Found by type in the registry.
//
// onInit loads it all again. Every run carries a number; answers of an earlier run that come
// back after a later one started are dropped, so one library's lists never land in another's.
class VELMORA_APP_EXPORT IndexController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("found in the registry")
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

public:
    using Item = model_all_buku_perpustakaan::Payload;

    explicit IndexController(QObject* parent = nullptr);

    // Loads it all; returns once the access chain, the stored code and id and the default banners
    // are done, with the library context's reload and the list requests started and not awaited.
    QCoro::Task<> onInit() override;
    // The next promotion page (the fallback library id stands in while no library is loaded).
    QCoro::Task<> loadMorePromo(QString fallbackId);
    // Asks the view to open the large banner viewer over these ids, at this one.
    Q_INVOKABLE void showLargeBanner(const QStringList& ids, int index);
    // Reloads the context and then the member's profile (the home tab's pull-to-refresh).
    Q_INVOKABLE QCoro::QmlTask refreshHome();
    // Reloads the context alone (the promotions screen's pull-to-refresh).
    Q_INVOKABLE QCoro::QmlTask reload();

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

Q_SIGNALS:
    void bannerIdsChanged();
    void isLoadingMoreChanged();
    void promoPageChanged();
    void largeBannerRequested(const QStringList& ids, int index);

private:
    std::optional<QString> libraryIdOr(const std::optional<QString>& fallback) const;
    void startLists(quint64 run, const QString& kode, const std::optional<QString>& fallbackId);
    QCoro::Task<> accessChain(quint64 run);
    QCoro::Task<> loadAllAccess(quint64 run);
    void libraryChanged();
    // A catalogue page for this run; nullopt once the run is over (a dropped answer is freed on
    // a worker).
    QCoro::Task<std::optional<APIResponse<ModelAllBukuPerpustakaan>>>
    currentPage(quint64 run, QString id, CatalogueQuery query);
    QCoro::Task<> loadPage(quint64 run, QString id, CatalogueQuery query,
                           RecordListModel<Item>* into, bool emptyOnFailure);
    QCoro::Task<> loadPromoFirstPage(quint64 run, QString id);
    QCoro::Task<> loadList(quint64 run, int which, QString id);
    bool current(quint64 run) const { return run == m_run; }

    // Registered for the whole process; null only in a test that registers none.
    QPointer<LibraryContext> m_context;
    std::optional<ModelLastAccess> m_lastAccess;
    std::optional<ModelCheckAccess> m_checkAccess;
    std::optional<ModelSetDefaultAccessRight> m_setDefaultAccessRight;
    BookListModel m_bukuPin;
    BookListModel m_bukuSemua;
    CataloguePager m_promo;
    BookListModel m_bukuBaruDibaca;
    BookListModel m_bukuTerpopuler;
    BookListModel m_bukuTerpopulerMingguan;
    BookListModel m_bukuTerbaru;
    QStringList m_defaultBannerIds;
    QStringList m_bannerIds;
    std::optional<ModelAllAccess> m_allAccess;
    std::optional<QString> m_fallbackId;
    quint64 m_run = 0;
};

} // namespace velmora
