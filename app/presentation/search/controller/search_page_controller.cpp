/*
 * Joins the search text and the catalogue filter into one query, which the pager obtains through a
 * callback rather than as an argument. Text edits and applied filters both end in search(), the
 * one place that starts the pager. The category lists are computed on each read from the library
 * and member sessions, so this class stores no copy and only forwards their change signals.
 */
#include "presentation/search/controller/search_page_controller.h"

#include "routes/navigator.h"
#include "session/library_context.h"
#include "session/member_session.h"
#include "utils/detached_task.h"
#include "utils/set_if_changed.h"

#include <QHash>

namespace velmora {

// The callback reads m_query, which is constructed after m_pager, so it must not run before member
// initialisation is done.
SearchPageController::SearchPageController(QObject* parent)
    : Controller(parent), m_filter(this), m_pager([this] { return currentQuery(); }, this) {
    connect(&m_filter, &KatalogFilter::filterChanged, this,
            &SearchPageController::tampilkanHasilChanged);
    connect(&m_filter, &KatalogFilter::urutChanged, this,
            &SearchPageController::tampilkanHasilChanged);
}

QCoro::Task<> SearchPageController::onInit() {
    watchCategories();
    search(QString());
    co_return;
}

void SearchPageController::onClose() {
    m_filter.dispose();
}

// Blank text such as "  " with no filter and the sort "judul" gives false; any other sort is
// enough for true.
bool SearchPageController::tampilkanHasil() const {
    return !m_query.trimmed().isEmpty() || m_filter.adaFilter() ||
           m_filter.urut() != QLatin1String("judul");
}

QList<CategoryTile> SearchPageController::categories() const {
    const LibraryContext* library = libraryContext();
    return library ? library->katalogTiles() : QList<CategoryTile>();
}

void SearchPageController::search(const QString& text) {
    // Taken before the assignment so that only a flip is signalled: "" to "a" emits, "a" to "ab"
    // does not.
    const bool shownBefore = tampilkanHasil();
    setIfChanged(this, m_query, text, &SearchPageController::queryChanged);
    if (shownBefore != tampilkanHasil())
        Q_EMIT tampilkanHasilChanged();
    m_pager.search();
}

void SearchPageController::terapkanFilter() {
    // Emitted here because search() sees the new filter both before and after its assignment and
    // would notice no flip.
    Q_EMIT tampilkanHasilChanged();
    search(m_query);
}

CatalogueQuery SearchPageController::currentQuery() const {
    CatalogueQuery query;
    query.q = m_query.trimmed();
    query.filter = m_filter.toQueryJson();
    return query;
}

void SearchPageController::watchCategories() {
    // A second connection would deliver each change twice.
    if (m_watchingCategories)
        return;
    m_watchingCategories = true;
    if (LibraryContext* library = libraryContext()) {
        connect(library, &LibraryContext::katalogChanged, this,
                &SearchPageController::categoriesChanged);
        connect(library, &LibraryContext::katalogChanged, this,
                &SearchPageController::kategoriMinatChanged);
    }
    if (MemberSession* member = memberSession()) {
        connect(member, &MemberSession::profileChanged, this,
                &SearchPageController::kategoriMinatChanged);
    }
    // Announces whatever was already loaded before the connections existed.
    Q_EMIT categoriesChanged();
    Q_EMIT kategoriMinatChanged();
}

QList<SearchPageController::Kategori>
SearchPageController::pilihMinat(const QList<QString>& minat, const QList<Kategori>& kategori) {
    // The pointers refer into `kategori`, which stays unmodified here; the result holds copies.
    QHash<QString, const Kategori*> byId;
    for (const Kategori& k : kategori) {
        if (k.id)
            byId.insert(*k.id, &k);
    }
    QList<Kategori> out;
    for (const QString& id : minat) {
        if (const Kategori* k = byId.value(id, nullptr))
            out.append(*k);
    }
    return out;
}

QList<CategoryTile> SearchPageController::kategoriMinatTiles() const {
    const LibraryContext* library = libraryContext();
    const MemberSession* member = memberSession();
    if (!library || !member)
        return {};
    const auto& katalog = library->katalog();
    const auto& profile = member->profile();
    if (!katalog || !profile || !profile->kategoriMinat)
        return {};
    return CategoryTile::fromAll(pilihMinat(*profile->kategoriMinat, *katalog));
}

void SearchPageController::openCategory(const QString& id) {
    const LibraryContext* library = libraryContext();
    if (!library)
        return;
    const auto& katalog = library->katalog();
    if (!katalog)
        return;
    for (const Kategori& k : *katalog) {
        // An entry without an id never matches, and the first match ends the loop.
        if (k.id == id) {
            startDetached(
                Navigator::global().toNamed(QStringLiteral("/category"), QVariant::fromValue(k)),
                "Opening a category");
            return;
        }
    }
}

} // namespace velmora
