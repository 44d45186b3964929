// Every answer model read from a fuzzed "result": the reader the client uses (it reads a record's
// lists while the parser passes them) must agree with reading the whole document, in what it
// accepts and in the record it gives; never crash. What is accepted is written back, and that
// text must read again as the same record (written, it gives the same text).
//
// The first byte picks the model, the rest is the answer's text. An empty corpus folder
// is seeded first with each model written back from an empty record, and from one whose keys hold
// the first plain value the model takes, so the fuzzer starts from answers the models read.
#include "api/auth/model/model_auth_change_password.h"
#include "api/auth/model/model_auth_forgot.h"
#include "api/auth/model/model_auth_login.h"
#include "api/auth/model/model_auth_profile.h"
#include "api/auth/model/model_auth_register.h"
#include "api/auth/model/model_auth_validate.h"
#include "api/buku-perpustakaan/model/model_all_buku_perpustakaan.h"
#include "api/buku-perpustakaan/model/model_list_buku_perpustakaan.h"
#include "api/buku-perpustakaan/model/model_one_buku_perpustakaan.h"
#include "api/buku/model/model_buku.h"
#include "api/fakultas/model/model_fakultas.h"
#include "api/faq/model/model_faq.h"
#include "api/hak-akses/model/model_all_access.h"
#include "api/hak-akses/model/model_check_access.h"
#include "api/hak-akses/model/model_last_access.h"
#include "api/hak-akses/model/model_set_default_access_right.h"
#include "api/json/wire_result.h"
#include "api/katalog-perpus/model/model_katalog_perpus_all.h"
#include "api/koleksi/model/model_koleksi.h"
#include "api/laporan-literasi/model/model_ringkasan_anggota.h"
#include "api/laporan-literasi/model/model_statistik_durasi.h"
#include "api/laporan-literasi/model/model_statistik_kategori.h"
#include "api/paket-token/model/model_paket_token.h"
#include "api/peminat/model/model_peminat.h"
#include "api/perpustakaan/model/model_perpustakaan.h"
#include "api/perpustakaan/model/model_perpustakaan_banner_default.h"
#include "api/perpustakaan/model/model_perpustakaan_publik.h"
#include "api/poin-membaca/model/model_resensi_poin_membaca.h"
#include "api/poin-membaca/model/model_status_poin_membaca.h"
#include "api/skema-sewa/model/model_skema_sewa.h"
#include "api/topup/model/model_topup.h"
#include "api/transaksi-fisik/model/model_transaksi_fisik.h"
#include "api/transaksi/model/model_pinjam.h"
#include "api/transaksi/model/model_sewa.h"
#include "api/voucher-info/model/model_voucher_info_all.h"
#include "api/voucher/model/model_redeem.h"
#include "api/wishlist/model/model_wishlist_all.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace {

// The records the client reads answers into.
using Models = std::tuple<
    model_auth_change_password::AuthChangePassword, model_auth_forgot::AuthForgot,
    model_auth_login::AuthLogin, model_auth_profile::AuthProfile, model_auth_register::AuthRegister,
    model_auth_validate::AuthValidate, model_all_buku_perpustakaan::ModelAllBukuPerpustakaan,
    model_list_buku_perpustakaan::ListBukuPerpustakaan,
    model_one_buku_perpustakaan::BukuPerpustakaan, model_buku::ModelBuku,
    model_fakultas::DaftarFakultas, model_faq::ModelFaq, model_all_access::ModelAllAccess,
    model_check_access::ModelCheckAccess, model_last_access::ModelLastAccess,
    model_set_default_access_right::ModelSetDefaultAccessRight,
    model_katalog_perpus_all::KatalogPerpusAll, model_koleksi::ModelKoleksi,
    model_koleksi::BukuAnggota, model_ringkasan_anggota::RingkasanAnggota,
    model_statistik_durasi::StatistikDurasi, model_statistik_kategori::StatistikKategori,
    model_paket_token::PaketTokenList, model_peminat::Peminat, model_perpustakaan::Perpustakaan,
    model_perpustakaan_banner_default::BannerDefault,
    model_perpustakaan_publik::DaftarPerpustakaanPublik,
    model_resensi_poin_membaca::ResensiPoinMembaca, model_status_poin_membaca::StatusPoinMembaca,
    model_skema_sewa::ListSkemaSewa, model_topup::Topup,
    model_transaksi_fisik::ModelAllTransaksiFisik, model_pinjam::ModelPinjam,
    model_pinjam::ModelAllPinjam, model_sewa::ModelSewa, model_sewa::ModelAllSewa,
    model_voucher_info_all::VoucherInfoAll, model_redeem::Redeem, model_wishlist_all::Wishlist,
    model_wishlist_all::WishlistAll>;
constexpr std::size_t kModels = std::tuple_size_v<Models>;

std::string textOf(const wire::Json& value) {
    return value.dump(-1, ' ', false, wire::Json::error_handler_t::replace);
}

std::string answerWith(std::string_view result) {
    return "{\"result\":" + std::string(result) + "}";
}

// The record as the whole document reads it: the envelope as the client unwraps it, then the
// table's reader on "result".
template <class T> std::optional<T> readWhole(std::string_view text) {
    if (text.empty())
        return wire::read<T>(wire::Json::object());
    const wire::Json parsed = wire::parseOrDiscarded(text);
    if (parsed.is_discarded())
        return std::nullopt;
    if (parsed.is_null() || (parsed.is_object() && parsed.empty()))
        return wire::read<T>(wire::Json::object());
    if (!parsed.is_object())
        return std::nullopt;
    const auto it = parsed.find("result");
    if (it == parsed.end() || it->is_null())
        return wire::read<T>(wire::Json::object());
    if (!it->is_object())
        return std::nullopt;
    return wire::read<T>(*it);
}

// nullopt in `refused` when the reader threw ReadError.
template <class T, class Read>
std::optional<T> readOrRefuse(Read read, std::string_view text, bool& refused) {
    try {
        return read(text);
    } catch (const wire::ReadError&) {
        refused = true;
        return std::nullopt;
    }
}

template <class T> void check(std::string_view text) {
    bool streamRefused = false;
    bool wholeRefused = false;
    const std::optional<T> streamed = readOrRefuse<T>(
        [](std::string_view t) { return wire::readResult<T>(t); }, text, streamRefused);
    const std::optional<T> whole =
        readOrRefuse<T>([](std::string_view t) { return readWhole<T>(t); }, text, wholeRefused);
    if (streamRefused != wholeRefused || streamed.has_value() != whole.has_value())
        __builtin_trap(); // the two readers disagree on what they accept
    if (!streamed)
        return;
    const std::string written = textOf(wire::write(*streamed));
    if (written != textOf(wire::write(*whole)))
        __builtin_trap(); // ... or on what they read
    bool backRefused = false;
    const std::optional<T> back =
        readOrRefuse<T>([](std::string_view t) { return wire::readResult<T>(t); },
                        answerWith(written), backRefused);
    if (!back || textOf(wire::write(*back)) != written)
        __builtin_trap(); // what we wrote does not read back as itself
}

template <std::size_t... I>
void checkModel(std::size_t which, std::string_view text, std::index_sequence<I...>) {
    ((which == I ? check<std::tuple_element_t<I, Models>>(text) : void()), ...);
}

// A record's keys each given the first plain value the model takes there.
template <class T> wire::Json filled() {
    const wire::Json candidates = wire::Json::parse(
        R"(["teks", 7, 2.5, true, "2024-06-01T10:00:00.123Z", {}, [], [{}], ["teks"], [7]])");
    wire::Json record = wire::write(T{});
    for (auto& [key, value] : record.items()) {
        for (const wire::Json& candidate : candidates) {
            wire::Json trial = record;
            trial[key] = candidate;
            if (wire::tryRead<T>(trial)) {
                value = candidate;
                break;
            }
        }
    }
    return record;
}

template <std::size_t... I> void seedCorpus(const QString& dir, std::index_sequence<I...>) {
    if (!QDir(dir).exists() || !QDir(dir).isEmpty())
        return;
    const auto seed = [&](std::size_t which, const std::string& result, char kind) {
        QFile file(dir + QStringLiteral("/seed-%1-%2").arg(which).arg(kind));
        if (file.open(QIODevice::WriteOnly))
            file.write(char(which) + QByteArray::fromStdString(answerWith(result)));
    };
    (seed(I, textOf(wire::write(std::tuple_element_t<I, Models>{})), 'e'), ...);
    (seed(I, textOf(filled<std::tuple_element_t<I, Models>>()), 'f'), ...);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        if ((*argv)[i][0] != '-')
            seedCorpus(QString::fromLocal8Bit((*argv)[i]), std::make_index_sequence<kModels>());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    checkModel(data[0] % kModels, text, std::make_index_sequence<kModels>());
    return 0;
}
