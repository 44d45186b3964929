/*
 * Fetches a catalogue book for the shared reader base and opens its bytes. getBuku sets the sample
 * mode, requests the record, publishes it with setBook and then keeps the local row; openBytes
 * relies on that published record. Only a full book has an offline way out.
 */
#include "presentation/read/controller/read_controller.h"

#include "api/buku/data/buku_get_one.h"
#include "storage/book_file_service.h"
#include "utils/while_alive.h"

namespace velmora {

namespace {

ReaderBook fromRecord(const ModelBuku& record) {
    ReaderBook book;
    book.id = record.id.value_or(QString());
    book.assetBukuId = record.assetBukuId.value_or(QString());
    book.judul = record.judul.value_or(QString());
    book.penulis = record.penulis.value_or(QString());
    // A blank publisher name counts as missing, so "  " gives way to namaPenerbitReal.
    if (record.penerbit && record.penerbit->nama && !record.penerbit->nama->trimmed().isEmpty())
        book.penerbit = *record.penerbit->nama;
    else
        book.penerbit = record.namaPenerbitReal.value_or(QString());
    book.tahunTerbit = record.tahunTerbit.value_or(QString());
    book.jumlahHalaman = record.jumlahHalaman;
    if (record.bahasa)
        book.bahasa = record.bahasa->bahasaResmi.value_or(QString());
    book.isbn = record.isbn.value_or(QString());
    return book;
}

} // namespace

ReadController::ReadController(ReaderRoute route, ReaderServices services, QObject* parent)
    : ReaderControllerBase(std::move(services), parent), m_route(std::move(route)) {}

QCoro::Task<> ReadController::getBuku() {
    // Read before the request suspends, so the row is kept for the member who opened the book.
    const QString member = memberId();
    setSample(m_route.isSample());
    const QString askedId = m_route.bookId;

    const auto answered = co_await whileAlive(this, getOneBuku(askedId));
    if (!answered)
        co_return;
    const APIResponse<ModelBuku>& response = *answered;
    if (!response.data) {
        // A sample, or an error the service itself answered, ends in the failure notice instead of
        // the fallback.
        if (!isSample() && response.isConnectionError()) {
            co_await offlineFallback(askedId);
        } else if (m_services.showFailure) {
            m_services.showFailure(QStringLiteral("Terjadi kesalahan"));
        }
        co_return;
    }

    setBook(fromRecord(*response.data));
    // An unknown page count is kept as 1 here, while the book itself leaves it unset.
    co_await keepLocalRow(member, response.data->jumlahHalaman.value_or(1),
                          response.data->judul.value_or(QStringLiteral("-")),
                          response.data->penulis.value_or(QStringLiteral("-")));
}

QCoro::Task<QByteArray> ReadController::openBytes(std::function<void(double)> progress) {
    // The book must be set before this runs. The copy stays valid across the await even if the
    // current book changes.
    const ReaderBook record = *book();
    if (isSample())
        co_return co_await m_services.books->openSample(record.id, progress);
    co_return co_await m_services.books->openOnline(record.assetBukuId, record.id, progress);
}

} // namespace velmora
