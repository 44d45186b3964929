/*
 * Holds the filter values of a catalogue listing and turns them into query pairs. The setters for
 * the language and the switch also emit filterChanged, the signal behind the derived adaFilter and
 * jumlahFilterAktif. toQuery() alone decides which pairs apply; toQueryJson() and toQueryList()
 * only repack its result. The language choices come separately, through muatBahasa() and a
 * replaceable loader.
 */
#include "shared/widget/katalog_filter.h"

#include "utils/set_if_changed.h"
#include "utils/while_alive.h"

#include <QVariantMap>

namespace velmora {

namespace {
QCoro::Task<std::optional<QList<bahasa_get_all::Bahasa>>> loadFromService() {
    // Only the optional data is passed on, so muatBahasa() can tell a list from no list but not
    // why a request failed.
    APIResponse<QList<bahasa_get_all::Bahasa>> response = co_await getAllBahasa();
    co_return std::move(response.data);
}
} // namespace

const QList<std::pair<QString, QString>>& KatalogFilter::urutan() {
    static const QList<std::pair<QString, QString>> table{
        {QStringLiteral("judul"), QStringLiteral("Judul A\u2013Z")},
        {QStringLiteral("terbaru"), QStringLiteral("Terbaru")},
        {QStringLiteral("terpopuler"), QStringLiteral("Terpopuler")},
    };
    return table;
}

QString KatalogFilter::labelUrut(const QString& key) {
    for (const auto& [k, label] : urutan()) {
        if (k == key)
            return label;
    }
    return QStringLiteral("Urutkan");
}

KatalogFilter::KatalogFilter(QObject* parent) : QObject(parent), m_loader(&loadFromService) {}

void KatalogFilter::setBahasaId(std::optional<QString> id) {
    if (setIfChanged(this, m_bahasaId, std::move(id), &KatalogFilter::bahasaIdChanged))
        Q_EMIT filterChanged();
}

QVariant KatalogFilter::bahasaIdVariant() const {
    return m_bahasaId ? QVariant(*m_bahasaId) : QVariant();
}

void KatalogFilter::setBahasaIdVariant(const QVariant& id) {
    // QML's undefined and null arrive here as an invalid or null variant, and both mean no
    // language chosen.
    if (!id.isValid() || id.isNull())
        setBahasaId(std::nullopt);
    else
        setBahasaId(id.toString());
}

void KatalogFilter::setTahunMin(const QString& text) {
    setIfChanged(this, m_tahunMin, text, &KatalogFilter::tahunChanged);
}

void KatalogFilter::setTahunMax(const QString& text) {
    setIfChanged(this, m_tahunMax, text, &KatalogFilter::tahunChanged);
}

void KatalogFilter::setBisaDipinjam(bool on) {
    if (setIfChanged(this, m_bisaDipinjam, on, &KatalogFilter::bisaDipinjamChanged))
        Q_EMIT filterChanged();
}

// The sort order is not counted as a filter, so a change of it does not emit filterChanged.
void KatalogFilter::setUrut(const QString& key) {
    setIfChanged(this, m_urut, key, &KatalogFilter::urutChanged);
}

KatalogFilter::Query KatalogFilter::toQuery() const {
    Query query;
    if (m_bahasaId)
        query.append({QStringLiteral("bahasaId"), *m_bahasaId});
    // Trimming happens on reading, so the stored text stays as typed: " 1990 " is sent as "1990",
    // and a text of blanks alone adds no pair.
    const QString min = m_tahunMin.trimmed();
    if (!min.isEmpty())
        query.append({QStringLiteral("tahunMin"), min});
    const QString max = m_tahunMax.trimmed();
    if (!max.isEmpty())
        query.append({QStringLiteral("tahunMax"), max});
    if (m_bisaDipinjam)
        query.append({QStringLiteral("bisaDipinjam"), QStringLiteral("1")});
    if (m_urut != QLatin1String("judul"))
        query.append({QStringLiteral("urut"), m_urut});
    return query;
}

wire::Json KatalogFilter::toQueryJson() const {
    wire::Json json = wire::Json::object();
    // toQuery() gives each key at most once, so no assignment here overwrites an earlier one.
    for (const auto& [key, value] : toQuery())
        json[key.toStdString()] = value.toStdString();
    return json;
}

QVariantList KatalogFilter::toQueryList() const {
    QVariantList list;
    for (const auto& [key, value] : toQuery())
        list.append(QVariantList{key, value});
    return list;
}

bool KatalogFilter::adaFilter() const {
    return m_bahasaId || !m_tahunMin.trimmed().isEmpty() || !m_tahunMax.trimmed().isEmpty() ||
           m_bisaDipinjam;
}

int KatalogFilter::jumlahFilterAktif() const {
    int count = 0;
    if (m_bahasaId)
        ++count;
    // The two years form one range and count once: "1990" to "2000" with the switch on and no
    // language gives 2.
    if (!m_tahunMin.trimmed().isEmpty() || !m_tahunMax.trimmed().isEmpty())
        ++count;
    if (m_bisaDipinjam)
        ++count;
    return count;
}

QList<LanguageChoice> KatalogFilter::daftarBahasaChoices() const {
    QList<LanguageChoice> choices;
    if (!m_daftarBahasa)
        return choices;
    for (const bahasa_get_all::Bahasa& bahasa : *m_daftarBahasa)
        choices.append({bahasa.id, bahasa.label});
    return choices;
}

QCoro::Task<> KatalogFilter::muatBahasa() {
    // The flag marks a load in progress and the list a finished one; in either state there is
    // nothing to start. The flag must be set before the co_await, or a second call could start
    // another load meanwhile.
    if (m_bahasaDimuat || m_daftarBahasa)
        co_return;
    m_bahasaDimuat = true;
    auto answered = co_await whileAlive(this, m_loader());
    // There are two layers of optional: an empty outer one ends the coroutine before it touches a
    // member again, while an empty inner one is the loader's own report of failure.
    if (!answered)
        co_return;
    std::optional<QList<bahasa_get_all::Bahasa>>& loaded = *answered;
    // Any failure leaves an empty list: the sheet then offers "Semua bahasa" only, for good.
    m_daftarBahasa = loaded ? std::move(*loaded) : QList<bahasa_get_all::Bahasa>{};
    // Cleared before the signal, so a handler that reads bahasaDimuat() already sees the load as
    // finished.
    m_bahasaDimuat = false;
    Q_EMIT daftarBahasaChanged();
}

QCoro::QmlTask KatalogFilter::muatBahasaQml() {
    return muatBahasa();
}

void KatalogFilter::reset() {
    // Going through the setters lets bound controls follow. filterChanged can fire twice here,
    // once for the language and once for the switch.
    setBahasaId(std::nullopt);
    setTahunMin({});
    setTahunMax({});
    setBisaDipinjam(false);
}

void KatalogFilter::dispose() {
    // Clears the fields directly rather than through the setters, so tahunChanged is not emitted,
    // unlike in reset().
    m_tahunMin.clear();
    m_tahunMax.clear();
}

} // namespace velmora
