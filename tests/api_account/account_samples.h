/*
 * Supplies JSON texts as character arrays that tests parse and hand to the model readers. After a
 * round trip the dumped texts are compared, so key order and the form of each value count, while
 * the line breaks between tokens vanish in parsing. Tests also reach into these texts by path and
 * check single values, so an edit here can need a matching edit there.
 */
#pragma once

// Full answers of the account, library, wishlist and reading-point calls: every key of each model,
// in declaration order, with values in the form the writers produce, so that reading and writing
// back gives the same text.

namespace samples {

// deskripsi holds an object although it reads like a text field: the model takes a value of
// another kind there and gives it back as it came. The year is text in this model, not a number.
inline constexpr char kPenerbit[] = R"({"id":"pen-1","createdAt":"2023-01-05T02:00:00.000Z",
"updatedAt":"2023-01-06T02:00:00.000Z","nama":"Pustaka Nusantara","kode":"PN","noTelepon":"0215550101",
"deskripsi":{"html":"<p>Penerbit</p>"},"email":"redaksi@pustaka.test","namaPIC":"Sari",
"contactPersonPIC":"0812000111","tahunBerdiri":"1998"})";

// Two dates are checked closely: updatedAt has six fractional digits, expected back as 123456
// microseconds, and batasPromo has no Z, so it must read as a local time and not as UTC. The null
// keys of the inner penerbit show that a member without a value is still written, as null.
inline constexpr char kBukuPerpustakaan[] = R"({"id":"bp-1","createdAt":"2024-02-01T08:30:00.000Z",
"updatedAt":"2024-02-02T08:30:00.123456Z","buku":{"judul":"Dasar Pemrograman","sinopsis":"Pengantar.",
"jumlahHalaman":240,"tahunTerbit":"2021","isbn":"978-1","eIsbn":"978-2","ilustrator":"Budi",
"penulis":"Andi","hargaBeli":150000,"hargaSewa":250,"assetSampulId":"cov-1","namaPenerbitReal":7,
"penerbit":{"id":"pen-1","createdAt":"2023-01-05T02:00:00.000Z","updatedAt":null,"nama":"Pustaka",
"kode":"PN","noTelepon":null,"deskripsi":null,"email":null,"namaPIC":null,"contactPersonPIC":null,
"tahunBerdiri":null},"promo":{"id":"pr-1","createdAt":"2024-01-01T00:00:00.000Z",
"updatedAt":"2024-01-01T00:00:00.000Z","batasPromo":"2024-12-31T23:59:59.000","tipe":"PERSEN",
"jumlah":20},"id":"bk-1","createdAt":"2021-05-01T00:00:00.000Z","updatedAt":"2021-05-02T00:00:00.000Z",
"assetBukuId":"file-1"},"jumlahSoftCopy":3,"jumlahSiapPinjam":1,"bukuId":"bk-1","isPin":false,
"isVisible":true})";

// The first entry has a copy without a book, the second has no copy at all. Tests rely on this:
// they expect two entries, change a field inside entry 0 and expect entry 1 to be empty.
inline constexpr char kWishlistAll[] = R"({"listWishlist":[{"id":"w-1",
"createdAt":"2024-03-01T10:00:00.000Z","updatedAt":"2024-03-01T10:00:00.000Z","bukuPerpustakaan":{
"id":"bp-2","createdAt":null,"updatedAt":null,"buku":null,"jumlahSoftCopy":0,"jumlahSiapPinjam":0,
"bukuId":"bk-2","isPin":true,"isVisible":false}},{"id":"w-2","createdAt":null,"updatedAt":null,
"bukuPerpustakaan":null}]})";

// The number, the object and the list under passwordUpdatedAt, urlFotoProfil and
// tokenForgotPasswordExpiredAt are deliberate kinds: this model keeps whatever comes there. Other
// models read the same date keys strictly, so these values can't be copied into their samples.
inline constexpr char kAuthLogin[] =
    R"({"user":{"id":"u-1","username":"dewi","passwordUpdatedAt":12,
"email":"dewi@kampus.test","nama":"Dewi Lestari","jenisKelamin":"Perempuan","urlFotoProfil":{"a":1},
"tokenForgotPassword":"bukan tanggal","tokenForgotPasswordExpiredAt":[1],"role":{"nama":"Anggota"},
"perpustakaan":{"id":"lib-1","createdAt":"2022-01-01T00:00:00.000Z","updatedAt":null,
"nama":"Perpustakaan Pusat","kode":"UNV01","noTelepon":"021","deskripsi":"Pusat","tahunBerdiri":"1960"},
"penerbit":null,"createdAt":"2023-08-17T09:00:00.000Z","updatedAt":"2023-08-18T09:00:00.000"},
"token":{"accessToken":"acc-1","refreshToken":"ref-1"}})";

// false and 0 must come back as themselves and not as null, which is how an absent value is
// written.
inline constexpr char kAuthRegister[] =
    R"({"user":{"id":"u-2","username":"budi","email":"budi@kampus.test",
"nama":"Budi","jenisKelamin":"Laki-Laki","noTelepon":"0812","isAktif":false,"roleId":"r-1",
"perpustakaanId":"lib-1","poin":0,"createdAt":"2024-01-01T00:00:00.000Z",
"updatedAt":"2024-01-01T00:00:00.000Z"}})";

// The dates here are real ones, since this model refuses text that can't be parsed as a date.
inline constexpr char kAuthForgot[] = R"({"user":{"id":"u-1","username":"dewi",
"passwordUpdatedAt":"2024-01-01T00:00:00.000Z","email":"dewi@kampus.test","nama":"Dewi",
"jenisKelamin":"Perempuan","urlFotoProfil":null,"tokenForgotPassword":"tfp",
"tokenForgotPasswordExpiredAt":"2024-01-01T01:00:00.000Z","createdAt":null,"updatedAt":null}})";

// The user's keys stand at the top level, without a "user" object around them, so paths into this
// sample start at the key itself. The library's year must be a number here, and token must be an
// object.
inline constexpr char kAuthChangePassword[] = R"({"id":"u-1","createdAt":"2023-08-17T09:00:00.000Z",
"updatedAt":"2024-04-01T09:00:00.000Z","username":"dewi","passwordUpdatedAt":"2024-04-01T09:00:00.000Z",
"email":"dewi@kampus.test","nama":"Dewi","jenisKelamin":"Perempuan","urlFotoProfil":"x",
"tokenForgotPassword":null,"tokenForgotPasswordExpiredAt":null,"role":{"nama":"Anggota"},
"perpustakaan":{"id":"lib-1","createdAt":null,"updatedAt":null,"nama":"Pusat","kode":"UNV01",
"noTelepon":null,"deskripsi":null,"tahunBerdiri":1960},"token":{"accessToken":"acc-2"}})";

// token is text, "125.50", and a number there is refused; so is a number for tahunMasuk. The
// elements of kategoriMinat are text because other kinds are turned into text on reading: a 1
// would come back as "1" and the texts would differ.
inline constexpr char kAuthProfile[] = R"({"id":"u-1","createdAt":"2023-08-17T09:00:00.000Z",
"updatedAt":"2023-08-17T09:00:00.000Z","username":"dewi","passwordUpdatedAt":null,
"email":"dewi@kampus.test","nama":"Dewi Lestari","jenisKelamin":"Perempuan","urlFotoProfil":null,
"assetFotoProfilId":"foto-1","tokenForgotPassword":null,"tokenForgotPasswordExpiredAt":null,
"token":"125.50","role":{"nama":"Anggota"},"perpustakaan":{"id":"lib-1","createdAt":null,
"updatedAt":null,"nama":"Perpustakaan Pusat","namaPerguruanTinggi":"Universitas Contoh","kode":"UNV01",
"noTelepon":"0215550100","deskripsi":"Pusat","tahunBerdiri":1960,"warnaDasar":"#1E88E5","isAktif":true},
"penerbit":null,"totalBukuFisikDipinjam":2,"nomorKeanggotaan":"AG-001","isPending":false,
"noTelepon":"081234","kategoriMinat":["kat-1","kat-2"],"profil":{"id":"pa-1","civitas":"Mahasiswa",
"nim":"2101001","nip":null,"nidn":null,"programStudi":"Informatika","fakultas":"Teknik","unitKerja":null,
"tahunMasuk":"2021","tahunLulus":null,"tanggalLahir":"2003-04-05","statusMahasiswa":"Aktif"}})";

// The android updatedAt is a word, not a date: the field takes plain text but no number. The
// library's year is text here and a number is refused, the reverse of the password change answer.
inline constexpr char kAuthValidate[] = R"({"user":{"id":"u-1","createdAt":null,"updatedAt":null,
"username":"dewi","passwordUpdatedAt":null,"email":null,"nama":"Dewi","jenisKelamin":null,
"noTelepon":null,"urlFotoProfil":null,"tokenForgotPassword":null,"tokenForgotPasswordExpiredAt":null,
"token":"10","role":{"nama":"Anggota"},"perpustakaan":{"id":"lib-1","createdAt":null,"updatedAt":null,
"nama":"Pusat","kode":"UNV01","noTelepon":null,"deskripsi":{"p":1},"tahunBerdiri":"1960",
"warnaDasar":null,"email":null,"namaPIC":null,"contactPersonPIC":null,"nomorIndukSekolah":null,
"isAktif":true},"penerbit":null,"isAktif":true},"version":{"android":{"updatedAt":"kemarin",
"versionCode":5,"versionName":"1.4.0"},"iOS":null,"macos":{"updatedAt":"2024-05-01","versionCode":1,
"versionName":"1.0.0"},"windows":null}})";

// NPSN is in capitals and key case counts: a test gives npsn and expects the member to stay empty.
// The banner elements have two keys while assetLogo has five, as they are different records; a key
// added to a banner would be lost in writing.
inline constexpr char kPerpustakaan[] = R"({"id":"lib-1","createdAt":"2022-01-01T00:00:00.000Z",
"updatedAt":"2022-06-01T00:00:00.000Z","nama":"Perpustakaan Pusat","namaPerguruanTinggi":"Universitas Contoh",
"kode":"UNV01","noTelepon":"0215550100","deskripsi":"Perpustakaan pusat kampus.","tahunBerdiri":1960,
"warnaDasar":"#1E88E5","email":"perpus@kampus.test","namaPIC":"Rina","contactPersonPIC":"0812",
"NPSN":"123","assetLogo":{"id":"logo-1","createdAt":null,"updatedAt":null,"originalName":"logo.png",
"size":2048},"banner":[{"id":"ban-1","originalName":"a.png"},{"id":"ban-2","originalName":null}],
"isAktif":true,"alamat":{"detailAlamat":"Jl. Kampus 1","kelurahan":"Sukamaju","kecamatan":"Cempaka",
"kabupatenKota":"Kota Contoh","provinsi":"Jawa Barat","kodePos":"40111"},"assetTataTertib":{
"id":"tatib-1","createdAt":null,"updatedAt":null,"originalName":"tata-tertib.pdf","size":4096}})";

// totalData matches the list here, but reading doesn't compare the two.
inline constexpr char kBannerDefault[] = R"({"totalData":2,"listBanner":[{"id":"def-1",
"createdAt":"2024-01-01T00:00:00.000Z","updatedAt":null,"originalName":"d1.png","size":10},
{"id":"def-2","createdAt":null,"updatedAt":null,"originalName":null,"size":null}]})";

inline constexpr char kModelFaq[] =
    R"({"listFAQ":[{"id":"faq-1","createdAt":"2024-01-01T00:00:00.000Z",
"updatedAt":null,"pertanyaan":"Bagaimana cara meminjam?","jawaban":"Buka buku lalu pilih PINJAM."}]})";

inline constexpr char kPeminat[] = R"({"id":"pm-1","nama":"Rudi","email":"rudi@kampus.test",
"noWhatsapp":"0812","asalKampus":"Politeknik Contoh","prodi":null})";

// The figures are carried, not computed: 3 of 4 pages would be 75 percent, yet 82.5 must come
// back. The page numbers and durations are whole numbers, and a fraction in a duration is refused.
inline constexpr char kStatusPoinMembaca[] = R"({"buku":{"id":"bk-1","judul":"Dasar Pemrograman",
"jumlahHalaman":240,"tahunTerbit":"2021","penulis":"Andi","hargaBeli":1,"hargaSewa":250,
"namaPenerbitReal":null,"peringatan":false,"keterangan":{"x":1},"assetSampulId":"cov-1","promo":null},
"persentaseBacaBuku":82.5,"totalHalaman":4,"halamanDibaca":[1,2,3],"jmlHalamanDibaca":3,
"halamanBelumDibaca":[4],"jmlHalamanBelumDibaca":1,"detail":[{"halaman":1,"durasi":[5,7],
"totalDurasi":12,"statusHalaman":true}]})";

// promo has a single key because the field is kept as it comes, with no missing keys filled in as
// null.
inline constexpr char kResensiPoinMembaca[] = R"({"user":{"id":"u-1","username":"dewi",
"passwordUpdatedAt":null,"email":null,"nama":"Dewi","jenisKelamin":null,"noTelepon":null,
"urlFotoProfil":null,"tokenForgotPassword":null,"tokenForgotPasswordExpiredAt":null,"token":"0",
"isAktif":true},"buku":{"id":"bk-1","judul":"Dasar Pemrograman","jumlahHalaman":240,
"tahunTerbit":"2021","penulis":"Andi","hargaBeli":null,"hargaSewa":null,"namaPenerbitReal":null,
"peringatan":null,"keterangan":null,"assetSampulId":null,"promo":{"id":"pr-1"}},
"resensi":"Buku yang bagus."})";

} // namespace samples
