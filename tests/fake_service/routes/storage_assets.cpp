/*
 * Streams two book downloads from the same in-memory bytes, one to its end and one that stops
 * midway. Both are set up with the full kLargeSize, and each piece is worked out from its offset
 * alone, so no position is kept between calls.
 */
#include "fake_routes.h"
#include "routes/fake_storage_assets.h"

FAKE_SERVICE_ROUTES(storage_assets) {
    service.route("GET", QStringLiteral("/asset/") + fake_storage::kLargeAsset, [](FakeRequest&) {
        return FakeResponse::stream(
            fake_storage::kLargeSize,
            [](qint64 offset, qint64 max) { return fake_storage::largeBook().mid(offset, max); },
            "application/pdf");
    });
    // The connection breaks once half of the book has been sent.
    service.route("GET", QStringLiteral("/asset/") + fake_storage::kBrokenAsset, [](FakeRequest&) {
        return FakeResponse::stream(
            fake_storage::kLargeSize,
            [](qint64 offset, qint64 max) {
                // Only the start of a piece is tested. Half of 3145851 is 1572925, so a piece
                // starting at 1572864 is still sent whole, even past the middle; the next one is
                // empty although the stated size has not been reached.
                return offset >= fake_storage::kLargeSize / 2
                           ? QByteArray()
                           : fake_storage::largeBook().mid(offset, max);
            },
            "application/pdf");
    });
}
