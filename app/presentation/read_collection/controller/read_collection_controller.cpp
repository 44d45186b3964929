/*
 * Loads the member's own copy of a book and feeds it to the shared reader base. getBuku stores the
 * copy twice: whole in m_bukuAnggota, which totalPages reads, and reduced to a ReaderBook, which
 * openBytes reads. The local row is kept last, once the request has succeeded.
 */
#include "presentation/read_collection/controller/read_collection_controller.h"

#include "api/buku/data/buku_anggota_get_one.h"
#include "storage/book_file_service.h"
#include "utils/while_alive.h"

namespace velmora {

namespace {

// Missing texts become empty strings, but the page count stays optional, so an unknown count
// remains distinguishable.
ReaderBook fromCopy(const model_koleksi::BukuAnggota& copy) {
    ReaderBook book;
    book.id = copy.id.value_or(QString());
    book.assetBukuId = copy.assetBukuId.value_or(QString());
    book.judul = copy.judul.value_or(QString());
    book.penulis = copy.penulis.value_or(QString());
    book.penerbit = copy.namaPenerbit.value_or(QString());
    book.tahunTerbit = copy.tahunTerbit.value_or(QString());
    book.jumlahHalaman = copy.jumlahHalaman;
    book.bahasa = copy.bahasa.value_or(QString());
    book.isbn = copy.isbn.value_or(QString());
    return book;
}

} // namespace

ReadCollectionController::ReadCollectionController(ReaderRoute route, ReaderServices services,
                                                   QObject* parent)
    : ReaderControllerBase(std::move(services), parent), m_route(std::move(route)) {}

QCoro::Task<> ReadCollectionController::getBuku() {
    // Taken before the await, so a change of member during the request does not redirect the row.
    const QString member = memberId();
    setSample(m_route.isSample());
    const QString copyId = m_route.bookId;

    const auto answered = co_await whileAlive(this, getOneBukuAnggota(copyId));
    if (!answered)
        co_return;
    const APIResponse<model_koleksi::BukuAnggota>& response = *answered;
    if (!response.data) {
        // No stored copy stands in here: the copy is only known to the service.
        if (m_services.showFailure)
            m_services.showFailure(QStringLiteral("Terjadi kesalahan"));
        co_return;
    }

    // Set before setBook, so that code reacting to the new book already finds its page count.
    m_bukuAnggota = *response.data;
    setBook(fromCopy(*response.data));
    co_await keepLocalRow(member, response.data->jumlahHalaman.value_or(1),
                          response.data->judul.value_or(QStringLiteral("-")),
                          response.data->penulis.value_or(QStringLiteral("-")));
}

QCoro::Task<QByteArray> ReadCollectionController::openBytes(std::function<void(double)> progress) {
    // The whole file in sample mode too: the viewer holds the sample's page limit.
    const ReaderBook record = *book();
    // The asset id and the copy's id are both passed; the latter is not the catalogue book's id.
    co_return co_await m_services.books->openOnline(record.assetBukuId, record.id, progress);
}

// A known count such as 240 is returned as it is; before the copy arrives, or when it has no
// count, the answer is 1.
qint64 ReadCollectionController::totalPages() const {
    if (m_bukuAnggota && m_bukuAnggota->jumlahHalaman)
        return *m_bukuAnggota->jumlahHalaman;
    return 1;
}

} // namespace velmora
