#pragma once

// The catalogue journeys start with the sample member signed in to the sample library, over a
// local database and cover cache of their own, and open books as the catalogue lists carry them.

#include "journey_app.h"
#include "journey_routes.h"

#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"
#include "fake_sample_data.h"
#include "routes/fake_catalogue_data.h"

#include <QTemporaryDir>

#include <memory>

namespace journey {

// The app (not started yet) over `home`'s data and cache folders, with the sample member's fresh
// tokens and library stored; his id and name come from the profile once the shell asks for it.
inline std::unique_ptr<JourneyApp> signedInToLibrary(const QTemporaryDir& home) {
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
    auto app = std::make_unique<JourneyApp>();
    installValidate(app->service());
    const FakeTokens tokens = app->service().auth().issueTokens(fake_sample::kMemberId);
    app->storePrefs(
        {{QStringLiteral("isLogin"), true},
         {QStringLiteral("kodePerpustakaan"), QString::fromLatin1(fake_sample::kLibraryCode)},
         {QStringLiteral("idPerpustakaan"), QString::fromLatin1(fake_sample::kLibraryId)},
         {QStringLiteral("access"), tokens.accessToken},
         {QStringLiteral("refresh"), tokens.refreshToken}});
    return app;
}

// A book of the fake catalogue as the catalogue lists carry it.
inline model_all_buku_perpustakaan::Payload catalogueItem(JourneyApp& app, const QString& bookId) {
    auto& catalogue = app.service().state<fake_catalogue::CatalogueState>();
    return wire::read<model_all_buku_perpustakaan::Payload>(
        fake_catalogue::itemJson(catalogue, *catalogue.bookById(bookId)));
}

} // namespace journey
