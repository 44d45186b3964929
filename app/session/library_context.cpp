#include "session/library_context.h"

#include "api/json/wire_fields.h"
#include "api/json/wire_variant.h"
#include "routes/registry.h"

namespace velmora {

LibraryContext::LibraryContext(QObject* parent) : QObject(parent) {}

void LibraryContext::setPerpustakaan(std::optional<model_perpustakaan::Perpustakaan> perpustakaan) {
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

void LibraryContext::setKatalog(Katalog katalog) {
    m_katalog = std::move(katalog);
    Q_EMIT katalogChanged();
}

void LibraryContext::clear() {
    setPerpustakaan(std::nullopt);
    if (m_katalog) {
        m_katalog.reset();
        Q_EMIT katalogChanged();
    }
    m_tabController.jumpTo(0);
}

QVariant LibraryContext::perpustakaanVariant() const {
    return m_perpustakaan ? wire::toVariant(wire::write(*m_perpustakaan)) : QVariant();
}

QVariant LibraryContext::katalogVariant() const {
    if (!m_katalog)
        return {};
    QVariantList list;
    for (const auto& kategori : *m_katalog)
        list.append(wire::toVariant(wire::write(kategori)));
    return list;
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
