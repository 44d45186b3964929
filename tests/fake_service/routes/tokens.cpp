// Tokens: voucher redemption, where vouchers can be obtained, token packages, and top-up orders
// whose status turns "PAID" after a few asks and then credits the tokens.

#include "fake_request_checks.h"
#include "fake_routes.h"
#include "routes/fake_member_books.h"

using namespace fake_member_books;
using namespace fake_request_checks;

namespace {

// The bank codes accepted for a VA top-up, matched exactly and in capitals.
const QStringList kBanks{"BCA", "BNI", "BRI", "MANDIRI", "PERMATA"};

// tambahanMasaAktif is only shown in the package list; paying for a top-up credits tokens and
// nothing else.
struct Package {
    const char* id;
    qint64 harga;
    qint64 jumlahToken;
    int tambahanMasaAktif;
};
// Each package costs 100 per token (5000 / 50, 15000 / 150, 50000 / 500), the same rate that
// custom amounts are converted at.
const Package kPackages[] = {
    {"paket-50", 5000, 50, 30}, {"paket-150", 15000, 150, 90}, {"paket-500", 50000, 500, 365}};

// Used both when an order is made and when its status is asked, so the two answers have one shape.
// expiresAt is worked out anew each time and so moves forward with every ask.
wire::Json topupJson(const Topup& t) {
    // The method decides which fields are filled: VA has a bank code and number, anything else a
    // QR text, and the unused ones are null. The number drops the six characters of "topup-" from
    // the id and pads the rest to eight digits, so topup-7 would give 880800000007.
    const bool va = t.metode == "VA";
    return {{"id", t.id},
            {"status", t.status},
            {"metode", t.metode},
            {"bankCode", va ? wire::Json(t.bankCode) : wire::Json()},
            {"vaNumber",
             va ? wire::Json(QString("8808" + t.id.mid(6).rightJustified(8, u'0'))) : wire::Json()},
            {"qrString", va ? wire::Json() : wire::Json(QString("00020101021226VELMORA" + t.id))},
            // Amounts as the service sends them, a text among them.
            {"harga", QString::number(t.harga)},
            {"jumlahToken", t.jumlahToken},
            {"expiresAt", isoIn(24 * 3600)}};
}

} // namespace

FAKE_SERVICE_ROUTES(tokens) {
    service.route("POST", "/voucher/redeem/:kode", [&service](FakeRequest& request) {
        if (auto refusal = noBody(request))
            return *refusal;
        auto& state = service.state<MemberBooksState>();
        const QString kode = request.param("kode");
        if (!state.vouchers.contains(kode))
            return FakeResponse::error(404, "Kode voucher tidak ditemukan");
        Member& m = member(service, *request.memberId);
        // Use is recorded per member, so a code spent by one member still works for another.
        if (m.redeemed.contains(kode))
            return FakeResponse::error(400, "Kode voucher sudah digunakan");
        // Reached only after both checks, so a refused code changes neither the record nor the
        // balance.
        m.redeemed << kode;
        setTokens(service, *request.memberId,
                  tokens(service, *request.memberId) + state.vouchers.value(kode));
        // Read after the tokens are credited, so the answer describes the member as the redemption
        // left him.
        const wire::Json user = userJson(service, *request.memberId);
        return FakeResponse::result({{"id", user["id"]},
                                     {"username", user["username"]},
                                     {"passwordUpdatedAt", user["passwordUpdatedAt"]},
                                     {"email", user["email"]},
                                     {"nama", user["nama"]},
                                     {"jenisKelamin", user["jenisKelamin"]},
                                     {"urlFotoProfil", nullptr},
                                     {"tokenForgotPassword", nullptr},
                                     {"tokenForgotPasswordExpiredAt", nullptr},
                                     {"token", tokens(service, *request.memberId)},
                                     {"role", user["role"]}});
    });

    service.route("GET", "/list-get-voucher", [](FakeRequest& request) {
        if (auto refusal = queryKeys(request, {}))
            return *refusal;
        // The second place has neither link nor icon, so clients also meet nulls in both fields.
        return FakeResponse::result(
            {{"listGetVoucher",
              {{{"id", "tempat-1"},
                {"createdAt", "2024-01-01T00:00:00.000Z"},
                {"updatedAt", "2024-01-01T00:00:00.000Z"},
                {"judul", "Koperasi Mahasiswa"},
                {"link", "https://velmora.test/voucher/koperasi"},
                {"icon", {{"id", "ikon-koperasi"}, {"originalName", "koperasi.png"}}}},
               {{"id", "tempat-2"},
                {"createdAt", "2024-01-01T00:00:00.000Z"},
                {"updatedAt", "2024-01-01T00:00:00.000Z"},
                {"judul", "Toko Buku Kampus"},
                {"link", nullptr},
                {"icon", nullptr}}}}});
    });

    service.route("GET", "/paket-token", [](FakeRequest& request) {
        if (auto refusal = queryKeys(request, {}))
            return *refusal;
        wire::Json list = wire::Json::array();
        // jumlahToken is sent as text here but as a number in a top-up, while harga is the other
        // way round.
        for (const Package& p : kPackages)
            list.push_back({{"id", p.id},
                            {"nama", std::to_string(p.jumlahToken) + " Token"},
                            {"deskripsi", "Paket token"},
                            {"harga", p.harga},
                            {"jumlahToken", std::to_string(p.jumlahToken)},
                            {"tambahanMasaAktif", p.tambahanMasaAktif}});
        return FakeResponse::result({{"listPaketToken", list}});
    });

    service.route("POST", "/topup", [&service](FakeRequest& request) {
        const wire::Json body = request.json();
        // Collects those known keys that the body really has, in a fixed order, and then demands
        // exactly that list. An unknown key is thus refused, while a missing one is left to the
        // more telling checks below. A body that is no object leaves the list empty.
        QStringList expected;
        for (const char* key : {"paketTokenId", "customAmount", "metode", "bankCode"})
            if (body.is_object() && body.contains(key))
                expected << key;
        if (auto refusal = bodyKeysExactly(request, expected))
            return *refusal;
        const auto metode = text(body, "metode");
        if (!metode || (*metode != "VA" && *metode != "QRIS"))
            return FakeResponse::error(400, "metode harus VA atau QRIS");
        const auto bankCode = text(body, "bankCode");
        // VA needs a bank code and QRIS must not have one. The second part refuses a code that is
        // present but is not text or not in kBanks.
        if ((*metode == "VA") != body.contains("bankCode") ||
            (body.contains("bankCode") && (!bankCode || !kBanks.contains(*bankCode))))
            return FakeResponse::error(400, "bankCode tidak sesuai dengan metode");
        // Equal answers mean that both were sent or neither, and exactly one is wanted.
        if (body.contains("paketTokenId") == body.contains("customAmount"))
            return FakeResponse::error(400, "Pilih paket atau jumlah token");
        Topup t;
        if (body.contains("paketTokenId")) {
            const auto id = text(body, "paketTokenId");
            for (const Package& p : kPackages)
                if (id && *id == QLatin1String(p.id)) {
                    t.harga = p.harga;
                    t.jumlahToken = p.jumlahToken;
                }
            // Zero tokens serves as the sign that no package matched, including an id that is not
            // text. This relies on a new Topup starting at zero and on every package holding more
            // than zero.
            if (t.jumlahToken == 0)
                return FakeResponse::error(404, "Paket token tidak ditemukan");
        } else {
            const wire::Json& amount = body["customAmount"];
            // The type is tested first, so the number is read only from an integer. An amount of
            // 2500 passes and buys 25 tokens, while 2550, 0 and negative amounts are refused; the
            // division below therefore leaves no remainder.
            if (!amount.is_number_integer() || amount.get<qint64>() <= 0 ||
                amount.get<qint64>() % 100 != 0)
                return FakeResponse::error(400, "customAmount harus kelipatan 100 rupiah");
            t.harga = amount.get<qint64>();
            t.jumlahToken = t.harga / 100;
        }
        auto& state = service.state<MemberBooksState>();
        // The id is drawn only now, after all checks, so refused orders take none.
        t.id = state.newId("topup-");
        t.memberId = *request.memberId;
        t.metode = *metode;
        // Empty for QRIS, where topupJson() sends null instead.
        t.bankCode = bankCode.value_or(QString());
        // Storing the order is what lets the status route find it. No tokens are credited yet.
        state.topups << t;
        return FakeResponse::result(topupJson(t), 201);
    });

    service.route("GET", "/topup/:id", [&service](FakeRequest& request) {
        auto& state = service.state<MemberBooksState>();
        // Taken by reference because asking changes the order: its poll count and status must last
        // until the next request.
        for (Topup& t : state.topups) {
            // Another member's order is passed over and ends in the same 404 as an unknown id.
            if (t.id != request.param("id") || t.memberId != *request.memberId)
                continue;
            // The poll is counted only while the order is pending, since && stops before the
            // increment otherwise. With pollsUntilPaid at 3, two asks answer PENDING and the third
            // PAID. Leaving PENDING in the same step as the credit means the tokens are added
            // once, however often the client asks again.
            if (t.status == "PENDING" && ++t.polls >= state.pollsUntilPaid) {
                t.status = QStringLiteral("PAID");
                setTokens(service, t.memberId, tokens(service, t.memberId) + t.jumlahToken);
            }
            return FakeResponse::result(topupJson(t));
        }
        return FakeResponse::error(404, "Top up tidak ditemukan");
    });
}
