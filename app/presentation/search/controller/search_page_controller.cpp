#include "presentation/search/controller/search_page_controller.h"

#include "api/json/wire_fields.h"
#include "api/json/wire_variant.h"
#include "presentation/index/controller/index_controller.h"
#include "presentation/profile/controller/profile_controller.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "utils/detached_task.h"

#include <QHash>

namespace velmora {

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

bool SearchPageController::tampilkanHasil() const {
    return !m_query.trimmed().isEmpty() || m_filter.adaFilter() ||
           m_filter.urut() != QLatin1String("judul");
}

QVariantList SearchPageController::categories() const {
    Registry& registry = Registry::global();
    if (!registry.isCreated<IndexController>())
        return {};
    return registry.find<IndexController>().katalog().has_value()
               ? registry.find<IndexController>().property("katalog").toList()
               : QVariantList();
}

void SearchPageController::search(const QString& text) {
    const bool shownBefore = tampilkanHasil();
    if (m_query != text) {
        m_query = text;
        emit queryChanged();
    }
    if (shownBefore != tampilkanHasil())
        emit tampilkanHasilChanged();
    m_pager.search();
}

void SearchPageController::terapkanFilter() {
    emit tampilkanHasilChanged();
    search(m_query);
}

CatalogueQuery SearchPageController::currentQuery() const {
    CatalogueQuery query;
    query.q = m_query.trimmed();
    query.filter = m_filter.toQueryJson();
    return query;
}

void SearchPageController::watchCategories() {
    Registry& registry = Registry::global();
    if (m_watchingCategories)
        return;
    m_watchingCategories = true;
    if (registry.isRegistered<IndexController>()) {
        IndexController* index = &registry.find<IndexController>();
        connect(index, &IndexController::katalogChanged, this,
                &SearchPageController::categoriesChanged);
        connect(index, &IndexController::katalogChanged, this,
                &SearchPageController::kategoriMinatChanged);
    }
    if (registry.isRegistered<ProfileController>()) {
        connect(&registry.find<ProfileController>(), &ProfileController::profileChanged, this,
                &SearchPageController::kategoriMinatChanged);
    }
    emit categoriesChanged();
    emit kategoriMinatChanged();
}

QList<SearchPageController::Kategori>
SearchPageController::pilihMinat(const QList<QString>& minat, const QList<Kategori>& kategori) {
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

QVariantList SearchPageController::kategoriMinatVariant() const {
    Registry& registry = Registry::global();
    if (!registry.isCreated<IndexController>() || !registry.isCreated<ProfileController>())
        return {};
    const auto& katalog = registry.find<IndexController>().katalog();
    const auto& profile = registry.find<ProfileController>().profile();
    if (!katalog || !profile || !profile->kategoriMinat)
        return {};
    QVariantList out;
    for (const Kategori& k : pilihMinat(*profile->kategoriMinat, *katalog))
        out.append(wire::toVariant(wire::write(k)));
    return out;
}

void SearchPageController::openCategory(const QString& id) {
    Registry& registry = Registry::global();
    if (!registry.isCreated<IndexController>())
        return;
    const auto& katalog = registry.find<IndexController>().katalog();
    if (!katalog)
        return;
    for (const Kategori& k : *katalog) {
        if (k.id == id) {
            startDetached(
                Navigator::global().toNamed(QStringLiteral("/category"), QVariant::fromValue(k)),
                "Opening a category");
            return;
        }
    }
}

} // namespace velmora
