// Reading-time reports, the reading statistics made from them, and the visit log.

#include "fake_request_checks.h"
#include "fake_routes.h"
#include "routes/fake_member_books.h"

#include <QDate>

using namespace fake_member_books;
using namespace fake_request_checks;

namespace {

// One page's report: {"halaman": int, "durasi": int, "waktuMembaca": ISO-8601 text}.
Refusal checkPageReport(const wire::Json& entry) {
    // The order of these tests matters. Comparing the key list first makes sure all three keys
    // exist before they are looked up, and it also fixes their order, since list equality depends
    // on it. The time is parsed last, once it is known to be a string.
    if (bodyKeys(entry) != QStringList{"halaman", "durasi", "waktuMembaca"} ||
        !entry["halaman"].is_number_integer() || !entry["durasi"].is_number_integer() ||
        !entry["waktuMembaca"].is_string() ||
        !wire::WireDateTime::parse(
            std::string_view(entry["waktuMembaca"].get_ref<const std::string&>())))
        return refuse(QStringLiteral("durasiHalaman tidak sesuai"));
    return std::nullopt;
}

// Sums all of the member's reports without looking at waktuMembaca, so a report dated last week
// counts as well.
qint64 reportedSeconds(const MemberBooksState& state, const QString& memberId) {
    qint64 total = 0;
    for (const wire::Json& r : state.readingReports)
        if (r["memberId"] == memberId.toStdString())
            total += r["durasi"].get<qint64>();
    return total;
}

} // namespace

FAKE_SERVICE_ROUTES(reading_reports) {
    service.route("POST", "/laporan-literasi/durasi-membaca", [&service](FakeRequest& request) {
        if (auto refusal = bodyKeysExactly(request, {"bukuId", "durasiHalaman"}))
            return *refusal;
        const wire::Json body = request.json();
        const wire::Json& pages = body["durasiHalaman"];
        // A report carries exactly one page; an empty list or two pages are refused. The size test
        // also makes pages[0] below valid.
        if (!body["bukuId"].is_string() || !pages.is_array() || pages.size() != 1)
            return FakeResponse::error(400, "Laporan tidak sesuai");
        if (auto refusal = checkPageReport(pages[0]))
            return *refusal;
        auto& state = service.state<MemberBooksState>();
        // The nested page is flattened into one record, and the member comes from the request
        // rather than the body. The id is taken only after every check, so a refused report uses
        // none up.
        wire::Json report{
            {"id", state.newId("laporan-")}, {"memberId", *request.memberId},
            {"bukuId", body["bukuId"]},      {"halaman", pages[0]["halaman"]},
            {"durasi", pages[0]["durasi"]},  {"waktuMembaca", pages[0]["waktuMembaca"]}};
        // The stored report feeds reportedSeconds(), so both the daily statistics and the member
        // summary grow with the next request.
        state.readingReports.push_back(report);
        return FakeResponse::result(report, 201);
    });

    service.route("GET", "/laporan-literasi/statistik-durasi", [&service](FakeRequest& request) {
        if (auto refusal = queryKeys(request, {"days"}))
            return *refusal;
        bool ok = false;
        // ok turns false for a missing or non-numeric value, which then gets the same 400 as a
        // number outside 1 to 31.
        const int days = request.queryValue("days").toInt(&ok);
        if (!ok || days < 1 || days > 31)
            return FakeResponse::error(400, "days harus antara 1 dan 31");
        const auto& state = service.state<MemberBooksState>();
        const QDate today = QDate::currentDate();
        wire::Json list = wire::Json::array();
        // Counts down so that the oldest day comes first and today, i = 0, last.
        for (int i = days - 1; i >= 0; --i) {
            // The pattern repeats every three days: 300, 900, 1500 seconds for i = 0, 1, 2. With
            // days=3 the list is 1500, 900, then 300 plus what was reported.
            qint64 seconds = (i % 3) * 600 + 300; // a sample history
            // All reported seconds are put on today, whatever their own date.
            if (i == 0)
                seconds += reportedSeconds(state, *request.memberId);
            list.push_back(
                {{"tanggal", today.addDays(-i).toString(Qt::ISODate)}, {"totalDurasi", seconds}});
        }
        return FakeResponse::result({{"listData", list}});
    });

    service.route("GET", "/laporan-literasi/statistik-kategori", [](FakeRequest& request) {
        if (auto refusal = queryKeys(request, {}))
            return *refusal;
        // Fixed counts, independent of the member and of any reports sent.
        return FakeResponse::result({{"listData",
                                      {{{"kategori", "Fiksi"}, {"jumlah", 5}},
                                       {{"kategori", "Sains"}, {"jumlah", 3}},
                                       {{"kategori", "Sejarah"}, {"jumlah", 1}}}}});
    });

    service.route("GET", "/laporan-literasi/ringkasan-anggota", [&service](FakeRequest& request) {
        if (auto refusal = queryKeys(request, {}))
            return *refusal;
        const auto& state = service.state<MemberBooksState>();
        // Only the duration moves: one report of 60 seconds turns 3725 into 3785, while the book
        // and page totals stay as they are.
        return FakeResponse::result(
            {{"totalBukuDibaca", 4},
             {"totalDurasiMembaca", 3725 + reportedSeconds(state, *request.memberId)},
             {"totalHalamanDibaca", 120}});
    });

    service.route("POST", "/laporan-kunjungan/catat", [&service](FakeRequest& request) {
        if (auto refusal = bodyKeysExactly(request, {"platform"}))
            return *refusal;
        // Compared as JSON, so a value that is not a string simply differs and gets the 400.
        if (request.json()["platform"] != "mobile")
            return FakeResponse::error(400, "platform tidak dikenal");
        // Visits are one shared count with no member attached, raised only after the body has been
        // accepted.
        ++service.state<MemberBooksState>().visits;
        return FakeResponse::result({{"platform", "mobile"}}, 201);
    });
}
