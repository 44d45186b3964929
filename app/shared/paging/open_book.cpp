/*
 * Starts navigation to the book page for a catalogue item, given directly or as a row of a list.
 */
#include "shared/paging/open_book.h"

#include "routes/navigator.h"
#include "shared/model/record_list_model.h"
#include "utils/detached_task.h"

namespace velmora {

void openBookPage(const model_all_buku_perpustakaan::Payload& item) {
    startDetached(Navigator::global().toNamed(QStringLiteral("/book"), QVariant::fromValue(item)),
                  "Opening a book");
}

void BookRoutes::openBook(RecordListModelBase* list, int row) {
    // The cast gives null for a null list or another record type.
    auto* items = dynamic_cast<RecordListModel<model_all_buku_perpustakaan::Payload>*>(list);
    if (!items || row < 0 || row >= items->count())
        return;
    openBookPage(items->at(row));
}

} // namespace velmora
