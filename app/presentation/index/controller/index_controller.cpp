/*
 * Loads the home tab for the member's library and merges its banners. onInit numbers each run,
 * empties the lists, awaits the access check, the stored library code and id and the default
 * banners in turn, then lets startLists send the rest without waiting. Answers tied to an older
 * run are dropped through current(run), so a refresh can overlap an earlier load. The library
 * itself arrives through the shared context, whose signal leads to libraryChanged, and its id
 * takes precedence over the stored one wherever libraryIdOr is asked.
 */
#include "presentation/index/controller/index_controller.h"

#include "api/api_client.h"
#include "api/buku-perpustakaan/data/buku_perpustakaan_get_all.h"
#include "api/buku-perpustakaan/data/get_baru_dibaca.h"
#include "api/buku-perpustakaan/data/get_terbaru.h"
#include "api/buku-perpustakaan/data/get_terpopuler.h"
#include "api/hak-akses/data/check_access.h"
#include "api/hak-akses/data/get_all_access.h"
#include "api/hak-akses/data/get_last_access.h"
#include "api/hak-akses/data/set_default_access_right.h"
#include "api/laporan-kunjungan/data/catat_kunjungan.h"
#include "api/perpustakaan/data/perpustakaan_banner_default.h"
#include "session/answer_notice.h"
#include "session/member_session.h"
#include "session/stored_text.h"
#include "theme/app_theme.h"
#include "utils/detached_task.h"
#include "utils/while_alive.h"

#include <QDebug>
#include <QPointer>

namespace velmora {

namespace {
const QString kKodePerpustakaan = QStringLiteral("kodePerpustakaan");
const QString kIdPerpustakaan = QStringLiteral("idPerpustakaan");
} // namespace

// The promotion pager gets the library id through a lambda, not as a fixed value, so it can see a
// library loaded later or a changed m_fallbackId.
IndexController::IndexController(QObject* parent)
    : Controller(parent), m_context(libraryContext()), m_bukuPin(this), m_bukuSemua(this),
      m_promo([] { return CatalogueQuery{.promoOnly = true}; }, this,
              [this] { return libraryIdOr(m_fallbackId); }),
      m_bukuBaruDibaca(this), m_bukuTerpopuler(this), m_bukuTerpopulerMingguan(this),
      m_bukuTerbaru(this) {
    // The promotion list asks for page 1 until its first page has come.
    m_promo.reset(1);
    connect(&m_promo, &CataloguePager::isLoadingMoreChanged, this,
            &IndexController::isLoadingMoreChanged);
    connect(&m_promo, &CataloguePager::pageChanged, this, &IndexController::promoPageChanged);
    // libraryChanged uses m_context without a test, which holds because it is connected only when
    // there is one.
    if (m_context)
        connect(m_context, &LibraryContext::perpustakaanChanged, this,
                &IndexController::libraryChanged);
}

QCoro::Task<> IndexController::onInit() {
    // If a refresh comes while run 1 waits, m_run becomes 2 and run 1 stops at its next
    // current(run) test.
    const quint64 run = ++m_run;

    startDetached(catatKunjungan(), "Visit report");

    // A refresh starts without a library: the home hides and the other screens get no id until
    // the library has answered again.
    if (m_context)
        m_context->forgetLibrary();
    m_defaultBannerIds.clear();
    m_bannerIds.clear();
    Q_EMIT bannerIdsChanged();
    for (auto* list : {&m_bukuPin, &m_bukuSemua, &m_bukuBaruDibaca, &m_bukuTerpopuler,
                       &m_bukuTerpopulerMingguan, &m_bukuTerbaru})
        list->clear();
    m_promo.reset(m_promo.page());

    // A failed access request does not end the load; a controller that is gone or a newer run
    // does.
    if (!co_await whileAlive(this, accessChain(run)) || !current(run))
        co_return;

    const auto storedKode = co_await whileAlive(this, storedText(kKodePerpustakaan));
    if (!storedKode || !current(run))
        co_return;
    const std::optional<QString>& kode = *storedKode;
    const auto storedId = co_await whileAlive(this, storedText(kIdPerpustakaan));
    if (!storedId || !current(run))
        co_return;
    const std::optional<QString>& fallbackId = *storedId;
    qDebug() << "Stored library id:" << fallbackId.value_or(QString());
    // Without a stored code no banners or lists are asked for, and the home stays as cleared
    // above.
    if (!kode)
        co_return;

    // Awaited before startLists, because libraryChanged merges the library's banners onto
    // m_defaultBannerIds; were the library to answer first, the assignment below would overwrite
    // its banners.
    auto bannerAnswer = co_await whileAlive(this, getBannerDefault());
    if (!bannerAnswer || !current(run))
        co_return;
    APIResponse<BannerDefault>& banners = *bannerAnswer;
    if (banners.data) {
        QStringList ids;
        for (const auto& banner : banners.data->listBanner) {
            if (banner.id)
                ids.append(*banner.id);
        }
        m_defaultBannerIds = ids;
        m_bannerIds = ids;
        Q_EMIT bannerIdsChanged();
    } else {
        showLoadFailure(banners, QStringLiteral("Terjadi Kesalahan"));
    }

    // Set before the lists start, since the promotion pager's id lambda reads it.
    m_fallbackId = fallbackId;
    startLists(run, *kode, fallbackId);
    co_await Controller::onInit();
}

// Asks for the last access, checks its library, and requests a default access right only if that
// check fails. The results go to members, and a failed check is not shown to the member.
QCoro::Task<> IndexController::accessChain(quint64 run) {
    auto lastAnswer = co_await whileAlive(this, getLastAccess());
    if (!lastAnswer || !current(run))
        co_return;
    APIResponse<ModelLastAccess>& last = *lastAnswer;
    if (!last.data) {
        showLoadFailure(last);
        co_return;
    }
    m_lastAccess = last.data;
    const QString id = m_lastAccess->perpustakaanId.value_or(QString());
    auto checkAnswer = co_await whileAlive(this, checkAccess(id));
    if (!checkAnswer || !current(run))
        co_return;
    APIResponse<ModelCheckAccess>& check = *checkAnswer;
    if (check.data) {
        m_checkAccess = check.data;
        co_return;
    }
    auto chosenAnswer = co_await whileAlive(this, setDefaultAccessRight());
    if (!chosenAnswer || !current(run))
        co_return;
    APIResponse<ModelSetDefaultAccessRight>& chosen = *chosenAnswer;
    m_setDefaultAccessRight = chosen.data;
}

// The ten requests, none awaited, in this order: access rights, the library, the pinned,
// promotion and whole-catalogue pages, the categories, then the four short lists.
void IndexController::startLists(quint64 run, const QString& kode,
                                 const std::optional<QString>& fallbackId) {
    startDetached(loadAllAccess(run), "All access rights");
    if (m_context)
        startDetached(m_context->loadLibrary(kode), "Active library");
    // onInit has forgotten the library, so until it has answered again this yields the stored id,
    // and the lists need not wait for it.
    const std::optional<QString> id = libraryIdOr(fallbackId);
    if (!id)
        return;
    startDetached(loadPage(run, *id, CatalogueQuery{.isPin = true}, &m_bukuPin, true),
                  "Pinned books");
    startDetached(loadPromoFirstPage(run, *id), "Promotion books");
    startDetached(loadPage(run, *id, CatalogueQuery{}, &m_bukuSemua, false), "Catalogue");
    if (m_context)
        startDetached(m_context->loadKatalog(*id), "Library categories");
    for (int which = 0; which < 4; ++which)
        startDetached(loadList(run, which, *id), "Home book list");
}

// A loaded library wins over the fallback even when their ids differ; the result is empty only if
// neither has one.
std::optional<QString> IndexController::libraryIdOr(const std::optional<QString>& fallback) const {
    if (m_context && m_context->perpustakaan() && m_context->perpustakaan()->id)
        return m_context->perpustakaan()->id;
    return fallback;
}

QCoro::Task<> IndexController::loadAllAccess(quint64 run) {
    auto answered = co_await whileAlive(this, getAllAccess());
    if (!answered || !current(run))
        co_return;
    APIResponse<ModelAllAccess>& response = *answered;
    if (response.data)
        m_allAccess = response.data;
    else
        showLoadFailure(response);
}

// The default banners stay first; the library's own follow unless already there.
void IndexController::libraryChanged() {
    // Defaults a, b and a library with b, c give a, b, c; without a library the defaults alone
    // remain.
    QStringList ids = m_defaultBannerIds;
    if (const auto& library = m_context->perpustakaan()) {
        for (const auto& banner : library->banner) {
            if (banner.id && !ids.contains(*banner.id))
                ids.append(*banner.id);
        }
        startDetached(AppTheme::changePerpusTheme(), "Library theme");
    }
    if (ids != m_bannerIds) {
        m_bannerIds = ids;
        Q_EMIT bannerIdsChanged();
    }
}

// Gives an empty result both when the controller is gone and when a newer run has begun, so
// callers need one test. The id and query are taken by value because the coroutine can outlive the
// call that started it.
QCoro::Task<std::optional<APIResponse<ModelAllBukuPerpustakaan>>>
IndexController::currentPage(quint64 run, QString id, CatalogueQuery query) {
    // Named locals live in the coroutine's frame until the request is done.
    const wire::Json json = query.toJson();
    const std::optional<CancelToken> noToken;
    auto answered = co_await whileAlive(this, getAllBukuPerpustakaan(id, json, noToken),
                                        freeAnswerOnWorker<ModelAllBukuPerpustakaan>);
    if (answered && !current(run)) {
        freeAnswerOnWorker(std::move(*answered));
        co_return std::nullopt;
    }
    co_return answered;
}

QCoro::Task<> IndexController::loadPage(quint64 run, QString id, CatalogueQuery query,
                                        RecordListModel<Item>* into, bool emptyOnFailure) {
    auto answered = co_await currentPage(run, id, query);
    if (!answered)
        co_return;
    APIResponse<ModelAllBukuPerpustakaan>& response = *answered;
    if (response.data) {
        into->setRecords(CataloguePager::visibleItems(std::move(response.data->payload)));
        co_return;
    }
    // Pinned books are set to an empty list on failure, while the catalogue is left as onInit
    // cleared it.
    if (emptyOnFailure)
        into->setRecords({});
    showLoadFailure(response);
}

QCoro::Task<> IndexController::loadPromoFirstPage(quint64 run, QString id) {
    // Named, not built inside the co_await (GCC 12 destroys such temporaries twice).
    const CatalogueQuery query{.promoOnly = true};
    auto answered = co_await currentPage(run, id, query);
    if (!answered)
        co_return;
    APIResponse<ModelAllBukuPerpustakaan>& response = *answered;
    if (response.data)
        m_promo.setFirstPage(std::move(response.data->payload));
    else
        showLoadFailure(response);
}

// The four short lists of the home tab; they fail without a word and keep their value.
QCoro::Task<> IndexController::loadList(quint64 run, int which, QString id) {
    // The requests below are awaited without whileAlive, so this coroutine can resume after the
    // controller has gone. self must be tested before current(run) and before into is used, as
    // that points at a member.
    QPointer<IndexController> self(this);
    APIResponse<ListBukuPerpustakaan> response;
    RecordListModel<Item>* into = nullptr;
    switch (which) {
    case 0:
        into = &m_bukuBaruDibaca;
        response = co_await getBaruDibaca(id);
        break;
    case 1: {
        into = &m_bukuTerpopuler;
        const std::optional<qint64> allTime;
        response = co_await getTerpopuler(id, allTime);
        break;
    }
    case 2: {
        into = &m_bukuTerpopulerMingguan;
        const std::optional<qint64> week = 7;
        response = co_await getTerpopuler(id, week);
        break;
    }
    default:
        into = &m_bukuTerbaru;
        response = co_await getTerbaru(id);
        break;
    }
    if (!self || !current(run) || !response.data)
        co_return;
    into->setRecords(response.data->listData);
}

QCoro::Task<> IndexController::loadMorePromo(QString fallbackId) {
    // The pager's id lambda falls back to this value, so it must be set before loadMore.
    m_fallbackId = fallbackId;
    co_await m_promo.loadMore();
}

void IndexController::showLargeBanner(const QStringList& ids, int index) {
    if (ids.isEmpty())
        return;
    // With 3 ids, index 5 becomes 2 and -1 becomes 0; an empty list would leave no valid range,
    // hence the return above.
    Q_EMIT largeBannerRequested(ids, qBound(0, index, int(ids.size()) - 1));
}

QCoro::QmlTask IndexController::refreshHome() {
    // The controller is a parameter, not a capture: parameters are copied into the coroutine's
    // frame, while the closure is gone once this statement ends.
    return [](IndexController* home) -> QCoro::Task<> {
        // The profile reload waits for the home load and is skipped if the controller goes
        // meanwhile.
        if (!co_await whileAlive(home, home->onInit()))
            co_return;
        if (QPointer<MemberSession> session = memberSession())
            co_await session->reload();
    }(this);
}

QCoro::QmlTask IndexController::reload() {
    return onInit();
}

} // namespace velmora
