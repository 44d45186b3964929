/*
 * Opens a stored book without a connection, on top of the shared reader base. getBuku() reads the
 * member id first, because the row is looked up by book and member, then records the file's path,
 * restores the reading position and hands the book to the base. openBytes() later reads the file
 * by that book's id. Each step stops quietly if the reader closes during its wait.
 */
#include "presentation/offline_read/controller/offline_read_controller.h"

#include "sql/buku_sqlite.h"
#include "storage/book_file_service.h"
#include "utils/while_alive.h"

namespace velmora {

OfflineReadController::OfflineReadController(QVariant argument, ReaderServices services,
                                             Refresh refresh,
                                             std::function<QCoro::Task<QString>()> memberId,
                                             QObject* parent)
    : ReaderControllerBase(std::move(services), parent), m_bookId(argument.toString()),
      m_refreshList(std::move(refresh)), m_readMember(std::move(memberId)) {
    // No capture guard, no reports, no collection: this reader never leaves the device.
    m_services.guard = nullptr;
    m_services.refreshCollection = {};
    // Answers with the id getBuku() has read, so it is empty until then.
    m_services.memberId = [this] { return m_member; };
}

QCoro::Task<> OfflineReadController::getBuku() {
    if (m_readMember) {
        // The copy belongs to this coroutine, so the callable outlasts a controller that is
        // destroyed during the read.
        auto readMember = m_readMember;
        const auto member = co_await whileAlive(this, readMember());
        if (!member)
            co_return;
        m_member = *member;
    }
    const auto stored =
        co_await whileAlive(this, getOneBukuSQLite(m_bookId, m_member, *m_services.db));
    if (!stored)
        co_return;
    const std::optional<ModelBukuSql>& row = *stored;
    m_bukuSql = row;
    // Without a row the id stays empty and no book is set here, but the list is still refreshed at
    // the end.
    const QString id = row ? row->idBuku : QString();
    const auto path = co_await whileAlive(this, resolveStorePath(id));
    if (!path)
        co_return;
    if (!co_await whileAlive(this, pointRowAtStore(id, m_member, *path)))
        co_return;
    if (!co_await whileAlive(this, resumeFromRow(id)))
        co_return;
    if (row && !row->idBuku.isEmpty()) {
        ReaderBook book;
        book.id = row->idBuku;
        book.judul = row->judul;
        book.penulis = row->penulis;
        book.jumlahHalaman = row->totalPages;
        // Set before setBook(), so totalPages() already gives the row's count to whatever that
        // call sets off.
        m_totalPages = row->totalPages;
        setBook(book);
    }
    co_await refreshList();
}

// Needs a book to be set, which hasFile() checks. The progress callback is not used for a local
// file.
QCoro::Task<QByteArray> OfflineReadController::openBytes(std::function<void(double)>) {
    const QString id = book()->id;
    co_return co_await m_services.books->openOffline(id);
}

ReaderControllerBase::Refresh OfflineReadController::refreshAfterSave() const {
    return m_refreshList;
}

QCoro::Task<> OfflineReadController::refreshList() {
    if (!m_refreshList)
        co_return;
    // A copy: the reader may be gone before the list is read again.
    auto refresh = m_refreshList;
    co_await refresh();
}

} // namespace velmora
