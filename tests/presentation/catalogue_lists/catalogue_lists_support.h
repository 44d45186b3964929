#pragma once

// What the catalogue list tests share: an active library without the home context's own
// requests, and readable views of what the service received and what a list holds.

#include "fake_sample_data.h"
#include "fake_service.h"

#include "api/perpustakaan/model/model_perpustakaan.h"
#include "presentation/index/controller/index_controller.h"
#include "routes/registry.h"
#include "shared/model/record_list_model.h"

#include <QStringList>

namespace catalogue_lists {

inline const QString kLib = QString::fromLatin1(fake_sample::kLibraryId);
inline const QString kPagePath = QStringLiteral("/buku-perpustakaan/by-id/") + kLib;

// The library context with the sample library set and no stored code, so that its own run
// sends no list requests. `loaded` false leaves it without a library (none).
inline void activeLibrary(bool loaded = true) {
    velmora::Registry& registry = velmora::Registry::global();
    registry.lazyPut<velmora::IndexController>(true);
    velmora::IndexController& index = registry.find<velmora::IndexController>();
    if (loaded) {
        model_perpustakaan::Perpustakaan library;
        library.id = kLib;
        index.setPerpustakaan(library);
    } else {
        index.setPerpustakaan(std::nullopt);
    }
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

} // namespace catalogue_lists
