/*
 * Fetches the member's library record and its catalogue categories and signals when either is
 * replaced or dropped. reload() reads the stored code and id and hands them to load(), which runs
 * both fetches side by side. The loads share m_generation: forgetLibrary() raises it, and each
 * fetch compares the number it was given with the current one after its await, so an overtaken
 * answer changes nothing and shows no notice.
 */
#include "session/library_context.h"

#include "api/katalog-perpus/data/get_all_katalog_perpus.h"
#include "api/perpustakaan/data/perpustakaan_get_one.h"
#include "routes/registry.h"
#include "routes/registry_qml.h"
#include "session/answer_notice.h"
#include "session/stored_text.h"

#include <QPointer>

namespace velmora {

LibraryContext::LibraryContext(QObject* parent) : QObject(parent) {}

LibraryContext* LibraryContextQml::create(QQmlEngine*, QJSEngine*) {
    return registeredSingleton<LibraryContext>();
}

void LibraryContext::setPerpustakaan(std::optional<model_perpustakaan::Perpustakaan> perpustakaan) {
    // Going from none to none stays silent; setting a library signals even when it equals the one
    // held.
    if (!m_perpustakaan && !perpustakaan)
        return;
    m_perpustakaan = std::move(perpustakaan);
    Q_EMIT perpustakaanChanged();
}

std::optional<QString> LibraryContext::id() const {
    if (!m_perpustakaan || !m_perpustakaan->id || m_perpustakaan->id->isEmpty())
        return std::nullopt;
    return m_perpustakaan->id;
}

QString LibraryContext::nama() const {
    return m_perpustakaan ? m_perpustakaan->nama.value_or(QString()) : QString();
}

QString LibraryContext::logoId() const {
    if (!m_perpustakaan || !m_perpustakaan->assetLogo)
        return {};
    return m_perpustakaan->assetLogo->id.value_or(QString());
}

QList<CategoryTile> LibraryContext::katalogTiles() const {
    return m_katalog ? CategoryTile::fromAll(*m_katalog) : QList<CategoryTile>();
}

void LibraryContext::setKatalog(Katalog katalog) {
    m_katalog = std::move(katalog);
    Q_EMIT katalogChanged();
}

QCoro::Task<> LibraryContext::reload() {
    forgetLibrary();
    // If forgetLibrary() made this 5, a clear() during the two reads below makes it 6, and the
    // check then ends this reload before any request is sent.
    const quint64 generation = m_generation;
    // Becomes null if the context is destroyed during an await, so it is tested before the member
    // m_generation is touched.
    QPointer<LibraryContext> self(this);
    const std::optional<QString> kode = co_await storedText(QStringLiteral("kodePerpustakaan"));
    std::optional<QString> id = co_await storedText(QStringLiteral("idPerpustakaan"));
    if (!self || generation != m_generation || !kode)
        co_return;
    co_await load(*kode, std::move(id));
}

void LibraryContext::forgetLibrary() {
    ++m_generation;
    setPerpustakaan(std::nullopt);
}

QCoro::Task<> LibraryContext::loadLibrary(QString kode) {
    // Takes the current generation without raising it, so this and loadKatalog() can run together
    // after one forgetLibrary() without dropping each other's answers.
    return fetchLibrary(m_generation, std::move(kode));
}

QCoro::Task<> LibraryContext::loadKatalog(QString id) {
    return fetchKatalog(m_generation, std::move(id));
}

QCoro::Task<> LibraryContext::load(QString kode, std::optional<QString> id) {
    forgetLibrary();
    const quint64 generation = m_generation;
    // Tasks start at once: both requests are out before the first await.
    QCoro::Task<> library = fetchLibrary(generation, std::move(kode));
    // Without an id no categories are requested and those already held stay.
    if (id)
        co_await fetchKatalog(generation, std::move(*id));
    co_await std::move(library);
}

QCoro::Task<> LibraryContext::fetchLibrary(quint64 generation, QString kode) {
    QPointer<LibraryContext> self(this);
    auto response = co_await getOnePerpustakaan(kode);
    if (!self || generation != m_generation)
        co_return;
    if (response.data)
        setPerpustakaan(std::move(response.data));
    else
        showLoadFailure(response);
}

QCoro::Task<> LibraryContext::fetchKatalog(quint64 generation, QString id) {
    QPointer<LibraryContext> self(this);
    auto response = co_await getAllKatalogPerpus(id);
    if (!self || generation != m_generation)
        co_return;
    if (!response.data) {
        showLoadFailure(response);
        co_return;
    }
    // When every category is deleted this stays empty but is still set, which counts as loaded,
    // unlike nullopt.
    Katalog kept;
    for (const auto& kategori : response.data->listKatalogBukuPerpustakaan) {
        if (!kategori.deletedAt)
            kept.append(kategori);
    }
    setKatalog(std::move(kept));
}

void LibraryContext::clear() {
    forgetLibrary();
    // The categories signal is sent only if there were some to drop, so a repeated clear() does
    // not make views refresh.
    if (m_katalog) {
        m_katalog.reset();
        Q_EMIT katalogChanged();
    }
}

LibraryContext* libraryContext() {
    Registry& registry = Registry::global();
    return registry.isRegistered<LibraryContext>() ? &registry.find<LibraryContext>() : nullptr;
}

std::optional<QString> idPerpustakaanAktif() {
    const LibraryContext* context = libraryContext();
    return context ? context->id() : std::nullopt;
}

} // namespace velmora
