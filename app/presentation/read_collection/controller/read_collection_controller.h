#pragma once

#include "velmora_app.h"

#include "api/koleksi/model/model_koleksi.h"
#include "shared/reader/reader_controller_base.h"
#include "shared/reader/reader_route.h"

#include <optional>

namespace velmora {

// The reader of "/read-collection": a book opened by the id of the member's own copy. The copy
// id keys the local row, the stars and the stored file; reading time is reported only for the
// catalogue book behind the copy; a failed request is a failure, never the stored copy.
class VELMORA_APP_EXPORT ReadCollectionController : public ReaderControllerBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /read-collection")

public:
    // `route`: the copy's id as the book id, with its catalogue book's id when known.
    ReadCollectionController(ReaderRoute route, ReaderServices services, QObject* parent = nullptr);

    // Reads the arguments, fetches the copy and keeps the member's local row.
    QCoro::Task<> getBuku();

    const std::optional<model_koleksi::BukuAnggota>& bukuAnggota() const { return m_bukuAnggota; }
    QString reviewBookId() const override { return m_route.catalogueId; }

protected:
    QCoro::Task<> fetchRecord() override { return getBuku(); }
    QCoro::Task<QByteArray> openBytes(std::function<void(double)> progress) override;
    QString reportBookId() const override { return m_route.catalogueId; }
    bool tracksReadingTime() const override { return !m_route.catalogueId.isEmpty(); }
    qint64 totalPages() const override;
    Refresh refreshAfterSave() const override { return m_services.refreshCollection; }

private:
    ReaderRoute m_route;
    std::optional<model_koleksi::BukuAnggota> m_bukuAnggota;
};

} // namespace velmora
