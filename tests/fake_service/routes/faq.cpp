// The help centre's questions.
#include "fake_body_checks.h"
#include "fake_routes.h"

using wire::Json;

namespace {

// Every question shares one creation and change time, so only the id and the two texts tell
// entries apart.
Json faq(const char* id, const char* pertanyaan, const char* jawaban) {
    return {{"id", id},
            {"createdAt", "2024-01-15T01:00:00.000Z"},
            {"updatedAt", "2024-01-15T01:00:00.000Z"},
            {"pertanyaan", pertanyaan},
            {"jawaban", jawaban}};
}

} // namespace

// The answer is built from constants on each request, so the handler captures no service and keeps
// no state between calls.
FAKE_SERVICE_ROUTES(faq) {
    service.route(
        "GET", "/faq",
        [](FakeRequest& request) {
            // This check comes first, so a refused request gets the refusal in place of the list.
            if (auto refused = fake_checks::noBody(request))
                return *refused;
            // Json::array states the list type outright, so its shape does not hang on how nested
            // braces are read. The questions are sent in the order written here.
            return FakeResponse::result(
                {{"listFAQ",
                  Json::array(
                      {faq("faq-1", "Bagaimana cara meminjam buku?",
                           "Buka halaman buku, pilih PINJAM, lalu tekan Kirim."),
                       faq("faq-2", "Apakah buku bisa dibaca tanpa internet?",
                           "Ya. Buku yang sudah pernah dibuka tersimpan terenkripsi di perangkat."),
                       faq("faq-3", "Bagaimana cara membeli token?",
                           "Buka menu Token Saya, pilih paket, lalu bayar lewat virtual account "
                           "atau QR.")})}});
        },
        FakeAccess::Open);
}
