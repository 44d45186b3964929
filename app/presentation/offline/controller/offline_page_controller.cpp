#include "presentation/offline/controller/offline_page_controller.h"

#include "routes/navigator.h"
#include "session/stored_text.h"
#include "shared/refresh/offline_list_refresh.h"
#include "sql/buku_sqlite.h"
#include "utils/detached_task.h"
#include "utils/set_if_changed.h"

namespace velmora {

OfflinePageController::OfflinePageController(QObject* parent)
    : OfflinePageController(Services{}, parent) {}

OfflinePageController::OfflinePageController(Services services, QObject* parent)
    : Controller(parent), m_services(std::move(services)) {
    if (!m_services.db)
        m_services.db = &sqlHelper();
    if (!m_services.memberId)
        m_services.memberId = storedMemberId;
    if (!m_services.now)
        m_services.now = [] { return QDateTime::currentDateTime(); };
    m_searchDebounce.setSingleShot(true);
    connect(&m_searchDebounce, &QTimer::timeout, this,
            [this] { startDetached(load(m_searchText), "Offline library search"); });
    OfflineListRefresh::setHandler(this, [this] { return onInit(); });
}

QCoro::Task<> OfflinePageController::onInit() {
    co_await load(QString());
}

QCoro::Task<> OfflinePageController::load(QString text) {
    QPointer<OfflinePageController> self(this);
    // QCoro's std::function call: name the callable before awaiting it.
    auto readMemberId = m_services.memberId;
    const QString member = co_await readMemberId();
    if (!self)
        co_return;
    m_buku.clear(); // the placeholders while the rows are read
    QList<ModelBukuSql> all;
    try {
        // A row that cannot be read is left out; every other stored book stays reachable.
        all = co_await getReadableBukuSQLite(member, *m_services.db);
    } catch (const std::exception& e) {
        // The database itself failed: the empty list, never placeholders for ever.
        qWarning().noquote() << "The offline library could not be read:" << e.what();
    }
    if (!self)
        co_return;
    QList<ModelBukuSql> kept;
    QList<OfflineBookRow> cards;
    const QDateTime now = m_services.now();
    for (const ModelBukuSql& row : all) {
        // Rows never opened on this device have no file to read.
        if (!row.assetBukuPath)
            continue;
        if (!text.isEmpty() && !row.judul.contains(text, Qt::CaseSensitive))
            continue;
        kept.append(row);
        cards.append(OfflineBookRow::fromSql(row, now));
    }
    m_rows = std::move(kept);
    m_buku.setRecords(std::move(cards));
}

void OfflinePageController::search(const QString& text) {
    m_searchDebounce.stop();
    setIfChanged(this, m_searchText, text, &OfflinePageController::searchTextChanged);
    m_searchDebounce.start(text.isEmpty() ? 0 : searchDelayMs);
}

void OfflinePageController::onSearch() {
    m_isSearchOpen = !m_isSearchOpen;
    Q_EMIT isSearchOpenChanged();
}

void OfflinePageController::closeSearchField() {
    if (m_searchText.isEmpty())
        onSearch();
    else
        search(QString());
}

QString OfflinePageController::bookIdAt(int index) const {
    return index >= 0 && index < m_rows.size() ? m_rows.at(index).idBuku : QString();
}

void OfflinePageController::openBook(const QString& idBuku) {
    if (idBuku.isEmpty())
        return;
    startDetached(Navigator::global().toNamed(QStringLiteral("/offline-read"), QVariant(idBuku)),
                  "Offline reader");
}

void OfflinePageController::back() {
    // Leaving the route removes this controller: nothing of it is used after the replacement.
    Navigator::global().offAllNamed(QStringLiteral("/splash"));
}

} // namespace velmora
