#pragma once

// What members hold and did: their collections, borrowing and rental histories, token balances
// (kept in the profile, so "/auth/profile" shows every change) and top-up orders. Shared by the
// collection, token and report route files; tests change it through
// service.state<fake_member_books::MemberBooksState>().

#include "routes/fake_account_data.h"
#include "routes/fake_catalogue_data.h"

#include <map>

namespace fake_member_books {

using fake_catalogue::isoIn;

inline constexpr char kPinjam[] = "PINJAM";
inline constexpr char kSewa[] = "SEWA";

struct Holding {
    QString id;     // entry id
    QString copyId; // the member's copy
    QString bookId;
    QString tipe;
    qint64 harga = 0; // rupiah
    QString createdAt;
    QString waktuHabis;
};

struct Topup {
    QString id;
    QString memberId;
    QString metode;
    QString bankCode;
    qint64 harga = 0;
    qint64 jumlahToken = 0;
    QString status = QStringLiteral("PENDING");
    int polls = 0;
};

struct Member {
    QList<Holding> holdings;
    wire::Json pinjam = wire::Json::array();
    wire::Json sewa = wire::Json::array();
    QList<QString> redeemed; // voucher codes
};

struct MemberBooksState {
    std::map<QString, Member> members;
    QList<Topup> topups;
    wire::Json readingReports = wire::Json::array();
    int visits = 0;
    int nextId = 1;
    int pollsUntilPaid = 3; // status asks before a pending top-up is paid
    // Voucher code -> tokens it adds.
    QHash<QString, qint64> vouchers{{"VELMORA10", 10}, {"HEMAT/50?", 50}};

    QString newId(const char* prefix) { return prefix + QString::number(nextId++); }
};

// The member's record, made on first use. The sample member already holds two books, so that the
// book files can be streamed without borrowing first.
inline Member& member(FakeService& service, const QString& memberId) {
    auto& state = service.state<MemberBooksState>();
    auto [it, made] = state.members.try_emplace(memberId);
    if (made && memberId == QLatin1String(fake_sample::kMemberId)) {
        it->second.holdings = {
            {"koleksi-a", "ba-buku-1", "buku-1", kPinjam, 0, isoIn(-2 * 86400), isoIn(5 * 86400)},
            {"koleksi-b", "ba-buku-4", "buku-4", kSewa, 1500, isoIn(-86400), isoIn(6 * 86400)},
        };
    }
    return it->second;
}

inline const Holding* holdingOf(const Member& m, const QString& bookId) {
    for (const Holding& h : m.holdings)
        if (h.bookId == bookId)
            return &h;
    return nullptr;
}

// The balance as the profile shows it ("25.00").
inline QString tokenText(qint64 tokens) {
    return QString::number(tokens) + QStringLiteral(".00");
}

// The member's balance in whole tokens, read from and written to his profile.
inline qint64 tokens(FakeService& service, const QString& memberId) {
    const wire::Json& text = fake_account::profileOf(service, memberId)["token"];
    if (!text.is_string())
        return 0;
    return QString::fromStdString(text.get<std::string>()).section(u'.', 0, 0).toLongLong();
}
inline void setTokens(FakeService& service, const QString& memberId, qint64 balance) {
    fake_account::profileOf(service, memberId)["token"] = tokenText(balance).toStdString();
}

// The member as the borrowing, rental and access answers carry him.
inline wire::Json userJson(FakeService& service, const QString& memberId) {
    const FakeMember* m = service.auth().member(memberId);
    const QString library = m ? m->perpustakaanId : QString();
    wire::Json perpustakaan = fake_catalogue::libraryJson(
        library.isEmpty() ? QString::fromLatin1(fake_sample::kLibraryId) : library);
    perpustakaan["isAktif"] = true;
    return {{"id", memberId},
            {"createdAt", "2023-08-17T02:00:00.000Z"},
            {"updatedAt", "2024-02-01T02:00:00.000Z"},
            {"username", m ? m->username : QString()},
            {"passwordUpdatedAt", "2024-02-01T02:00:00.000Z"},
            {"email", fake_sample::kMemberEmail},
            {"nama", fake_sample::kMemberName},
            {"jenisKelamin", "Perempuan"},
            {"noTelepon", "081234567890"},
            {"urlFotoProfil", nullptr},
            {"tokenForgotPassword", nullptr},
            {"tokenForgotPasswordExpiredAt", nullptr},
            {"token", tokenText(tokens(service, memberId))},
            {"role", {{"nama", "Anggota"}}},
            {"perpustakaan", perpustakaan},
            {"penerbit", nullptr},
            {"profil",
             {{"id", QString("profil-" + memberId)},
              {"createdAt", "2023-08-17T02:00:00.000Z"},
              {"updatedAt", "2024-02-01T02:00:00.000Z"}}},
            {"isAktif", true}};
}

// The member's own copy of a book: flat, names instead of records.
inline wire::Json copyJson(const fake_catalogue::CatalogueState& catalogue, const Holding& h) {
    const fake_catalogue::Book* b = catalogue.bookById(h.bookId);
    if (!b)
        return nullptr;
    const fake_catalogue::Category* c = catalogue.category(b->categoryId);
    return {{"id", h.copyId},
            {"createdAt", h.createdAt},
            {"updatedAt", h.createdAt},
            {"namaKategori", c ? c->nama : QString()},
            {"namaPenerbit", "Penerbit Samudra"},
            {"judul", b->judul},
            {"sinopsis", QString("Sinopsis " + b->judul + ".")},
            {"jumlahHalaman", b->jumlahHalaman},
            {"tahunTerbit", QString::number(b->tahunTerbit)},
            {"isbn", nullptr},
            {"eIsbn", nullptr},
            {"bahasa", b->bahasaId == QLatin1String("en") ? "Inggris" : "Indonesia"},
            {"penulis", b->penulis},
            {"ilustrator", nullptr},
            {"assetSampulId", b->assetSampulId()},
            {"assetBukuId", b->assetBukuId()}};
}

} // namespace fake_member_books
