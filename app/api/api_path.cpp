/*
 * Builds endpoint addresses as plain text and sends nothing itself. The asset and sample routines
 * put the client's base URL in front and return complete addresses, while the others return paths
 * that begin with "/" and are relative to that base. Ids and codes placed in the path go through
 * seg, and an id placed in a query is encoded as a query value instead.
 */
#include "api/api_path.h"

#include "api/api_client.h"
#include "api/api_url.h"

namespace {

// "/" is encoded too, so "a/b" becomes "a%2Fb" and stays one segment. An empty id gives an empty
// segment, which leaves a path ending in "/".
QString seg(const QString& id) {
    return api_url::pathSegment(id);
}

} // namespace

// The base URL is read at each call, so an address that was returned earlier keeps the base it was
// built with.
QString APIPath::publicAsset(const QString& id) {
    return apiClient().baseUrl() + QStringLiteral("/asset/public/") + seg(id);
}
QString APIPath::asset(const QString& id) {
    return apiClient().baseUrl() + QStringLiteral("/asset/") + seg(id);
}
QString APIPath::bookSample(const QString& bookId) {
    return apiClient().baseUrl() + QStringLiteral("/buku/") + seg(bookId) +
           QStringLiteral("/sample");
}
QString APIPath::perpustakaanGetOne(const QString& kode) {
    return QStringLiteral("/perpustakaan") + QLatin1Char('/') + seg(kode);
}
QString APIPath::fakultasPerpustakaan(const QString& id) {
    return QStringLiteral("/fakultas/perpustakaan/") + seg(id);
}
// Only an absent id gives the bare path. An id that is present but empty gives "/wishlist/", so
// pass std::nullopt rather than an empty text.
QString APIPath::wishlist(const std::optional<QString>& id) {
    return id ? QStringLiteral("/wishlist/") + seg(*id) : QStringLiteral("/wishlist");
}
QString APIPath::koleksi(const QString& id) {
    return QStringLiteral("/koleksi/") + seg(id);
}
QString APIPath::koleksiCheck(const QString& bookId) {
    return QStringLiteral("/koleksi/check/") + seg(bookId);
}
QString APIPath::allBukuPerpus(const QString& id) {
    return QStringLiteral("/buku-perpustakaan/by-id/") + seg(id);
}
QString APIPath::oneBukuPerpus(const QString& id) {
    return QStringLiteral("/buku-perpustakaan/") + seg(id);
}
QString APIPath::baruDibaca(const QString& id) {
    return QStringLiteral("/buku-perpustakaan/baru-dibaca/") + seg(id);
}
QString APIPath::terbaru(const QString& id) {
    return QStringLiteral("/buku-perpustakaan/terbaru/") + seg(id);
}
QString APIPath::terpopuler(const QString& id) {
    return QStringLiteral("/buku-perpustakaan/terpopuler/") + seg(id);
}
QString APIPath::katalogBukuPerpustakaan(const QString& id) {
    return QStringLiteral("/katalog-buku-perpustakaan/") + seg(id);
}
QString APIPath::oneBuku(const QString& id) {
    return QStringLiteral("/buku/") + seg(id);
}
QString APIPath::oneBukuAnggota(const QString& id) {
    return QStringLiteral("/buku-anggota/") + seg(id);
}
// The result already holds a "?", which joinUrl notices, so further parameters are added with "&".
// An id "a&b" gives "/skema-sewa?bukuId=a%26b".
QString APIPath::skemaSewa(const QString& bookId) {
    // Encoded as a query value: "&" or "#" in an id cannot add keys.
    return QStringLiteral("/skema-sewa?bukuId=") +
           QString::fromLatin1(api_url::percentEncode(bookId));
}
QString APIPath::statusPoinMembaca(const QString& bookId) {
    return QStringLiteral("/poin-membaca/cek-status/") + seg(bookId);
}
QString APIPath::resensiPoinMembaca(const QString& bookId) {
    return QStringLiteral("/poin-membaca/resensi/") + seg(bookId);
}
QString APIPath::checkAccess(const QString& id) {
    return QStringLiteral("/hak-akses") + QStringLiteral("/check-access-right/") + seg(id);
}
QString APIPath::topupStatus(const QString& id) {
    return QStringLiteral("/topup/") + seg(id);
}
// A code with a space or sign in it stays whole: "A B" gives "/voucher/redeem/A%20B".
QString APIPath::redeemVoucher(const QString& kode) {
    return QStringLiteral("/voucher/redeem/") + seg(kode);
}
