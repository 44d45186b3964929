#pragma once

// What the catalogue list tests share: an active library without the home context's own
// requests, and readable views of what the service received and what a list holds.

#include "fake_sample_data.h"
#include "fake_service.h"
#include "fake_service_fixture.h"
#include "wait_task.h"

#include "api/perpustakaan/model/model_perpustakaan.h"
#include "routes/registry.h"
#include "services/auth_storage.h"
#include "session/library_context.h"
#include "shared/model/record_list_model.h"
#include "utils/notifier.h"

#include <QStringList>

namespace catalogue_lists {

inline const QString kLib = QString::fromLatin1(fake_sample::kLibraryId);
inline const QString kPagePath = QStringLiteral("/buku-perpustakaan/by-id/") + kLib;

// The library context with the sample library set. `loaded` false leaves it without a library
// (none).
inline void activeLibrary(bool loaded = true) {
    velmora::Registry& registry = velmora::Registry::global();
    velmora::LibraryContext& context = registry.put(std::make_unique<velmora::LibraryContext>());
    if (loaded) {
        model_perpustakaan::Perpustakaan library;
        library.id = kLib;
        context.setPerpustakaan(library);
    } else {
        context.setPerpustakaan(std::nullopt);
    }
}

// A case starts on a fresh service with the sample member signed in, no notice, an empty registry
// and the active library.
inline void beginCase(FakeServiceFixture& fake) {
    fake.reset();
    fake.signIn();
    velmora::Notifier::instance()->dismiss();
    velmora::Registry::global().clear();
    activeLibrary();
}

// A case ends with the registry emptied and the session ended: late 401s of its requests cannot
// sign the next case out.
inline void endCase() {
    velmora::Registry::global().clear();
    waitTask(velmora::clearAuthStorage());
}

// Each catalogue page request as "key=value" pairs in the order sent.
inline QList<QStringList> pageQueries(FakeService& service) {
    QList<QStringList> out;
    for (const FakeRequest& r : service.requests("GET", kPagePath)) {
        QStringList pairs;
        for (const auto& [key, value] : r.query)
            pairs.append(key + u'=' + value);
        out.append(pairs);
    }
    return out;
}

inline QStringList titles(velmora::RecordListModelBase* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->get(i).value("buku").toMap().value("judul").toString());
    return out;
}

// Each book's rent price as the list holds it (0 for none).
inline QList<qint64> prices(velmora::RecordListModelBase* list) {
    QList<qint64> out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->get(i).value("buku").toMap().value("hargaSewa").toLongLong());
    return out;
}

} // namespace catalogue_lists
