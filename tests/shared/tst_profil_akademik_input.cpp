/*
 * Checks the form model behind an academic profile: which fields belong to each kind of person,
 * when the input counts as complete and what JSON it yields. Each test builds its own input, so no
 * state passes between tests. The table-driven ones pair a _data slot, which fills the rows, with
 * the slot of the same name, which Qt runs once per row. JSON is compared as dumped text and
 * ordered_json keeps insertion order, so the order of the keys is checked too.
 */
#include "shared/profil_akademik/profil_akademik_input.h"

#include <QSignalSpy>
#include <QTest>

using Json = nlohmann::ordered_json;

class TstProfilAkademikInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void freshObjectIsEmpty() {
        ProfilAkademikInput input;
        QVERIFY(!input.adaCivitas());
        QVERIFY(!input.lengkap());
        // Without a kind there is no JSON at all, not an object full of nulls. The tests below
        // therefore set a kind before they read the result.
        QVERIFY(!input.toJson().has_value());
    }

    void completenessAndJson_data() {
        QTest::addColumn<QString>("kind");
        // Every row needs all eight entries, since the test reads indexes 0 to 7 without checking
        // the length.
        QTest::addColumn<QStringList>("texts"); // nim nip nidn prodi fakultas unit masuk lulus
        QTest::addColumn<bool>("lengkap");
        QTest::addColumn<QString>("json");
        // Every field is filled, so a row using this list shows what its kind leaves out:
        // Mahasiswa drops N1, D1, BAAK and 2025. The spaces around 12345 must be gone in the JSON.
        const QStringList full{" 12345 ", "N1",   "D1",   "Informatika",
                               "Teknik",  "BAAK", "2021", "2025"};
        QTest::newRow("mahasiswa complete, trimmed")
            << "Mahasiswa" << full << true
            << R"({"civitas":"Mahasiswa","nim":"12345","programStudi":"Informatika","fakultas":"Teknik","tahunMasuk":"2021"})";
        // A required field of spaces only counts as empty: its key stays with null, and the input
        // is incomplete.
        QTest::newRow("mahasiswa without entry year")
            << "Mahasiswa" << QStringList{"1", "", "", "P", "F", "", "  ", ""} << false
            << R"({"civitas":"Mahasiswa","nim":"1","programStudi":"P","fakultas":"F","tahunMasuk":null})";
        QTest::newRow("alumni needs graduation year")
            << "Alumni" << QStringList{"1", "", "", "P", "F", "", "2010", ""} << false
            << R"({"civitas":"Alumni","nim":"1","programStudi":"P","fakultas":"F","tahunMasuk":"2010","tahunLulus":null})";
        QTest::newRow("alumni complete")
            << "Alumni" << full << true
            << R"({"civitas":"Alumni","nim":"12345","programStudi":"Informatika","fakultas":"Teknik","tahunMasuk":"2021","tahunLulus":"2025"})";
        // The programme is optional for a Dosen. Left blank, its key is omitted instead of written
        // as null, and the input is still complete.
        QTest::newRow("dosen without programme")
            << "Dosen" << QStringList{"", "", "0011", " ", "Hukum", "", "", ""} << true
            << R"({"civitas":"Dosen","nidn":"0011","fakultas":"Hukum"})";
        QTest::newRow("dosen with programme")
            << "Dosen" << full << true
            << R"({"civitas":"Dosen","nidn":"D1","fakultas":"Teknik","programStudi":"Informatika"})";
        QTest::newRow("staf keeps no nim")
            << "Staf" << full << true << R"({"civitas":"Staf","nip":"N1","unitKerja":"BAAK"})";
        QTest::newRow("staf spaces only")
            << "Staf" << QStringList{"1", "   ", "", "", "", "x", "", ""} << false
            << R"({"civitas":"Staf","nip":null,"unitKerja":"x"})";
        // An unknown kind is kept in the JSON but brings no fields with it, and even full texts do
        // not make it complete.
        QTest::newRow("unknown kind") << "Tamu" << full << false << R"({"civitas":"Tamu"})";
    }
    void completenessAndJson() {
        QFETCH(QString, kind);
        QFETCH(QStringList, texts);
        QFETCH(bool, lengkap);
        QFETCH(QString, json);
        ProfilAkademikInput input;
        input.setNim(texts[0]);
        input.setNip(texts[1]);
        input.setNidn(texts[2]);
        input.setProgramStudi(texts[3]);
        input.setFakultas(texts[4]);
        input.setUnitKerja(texts[5]);
        input.setTahunMasuk(texts[6]);
        input.setTahunLulus(texts[7]);
        // The kind comes last, so the setters must keep texts given before any kind is known.
        input.setCivitas(kind);
        QCOMPARE(input.lengkap(), lengkap);
        QCOMPARE(QString::fromStdString(input.toJson().value().dump()), json);
    }

    void birthDateIsPaddedWithoutZoneConversion() {
        ProfilAkademikInput input;
        input.setCivitas(Civitas::staf);
        // Year 987 must come out as 0987, as a plain calendar date without a time.
        input.setTanggalLahir(QDate(987, 3, 4));
        QCOMPARE(
            QString::fromStdString(input.toJson()->dump()),
            QStringLiteral(
                R"({"civitas":"Staf","tanggalLahir":"0987-03-04","nip":null,"unitKerja":null})"));
    }

    void birthDateText() {
        ProfilAkademikInput input;
        QCOMPARE(input.tanggalLahirTeks(), QString());
        input.pilihTanggalLahir(2024, 3, 5);
        QCOMPARE(input.tanggalLahir(), QDate(2024, 3, 5));
        QCOMPARE(input.tanggalLahirTeks(), QStringLiteral("5 Maret 2024"));
        input.pilihTanggalLahir(2023, 2, 30); // no such day: the date is cleared
        QCOMPARE(input.tanggalLahirTeks(), QString());
    }

    void switchingKindKeepsTexts() {
        ProfilAkademikInput input;
        input.setCivitas(Civitas::mahasiswa);
        input.setNim(QStringLiteral("777"));
        // Changing the kind only hides the number from the JSON; the text stays and returns with
        // the old kind.
        input.setCivitas(Civitas::staf);
        QVERIFY(!input.toJson()->contains("nim"));
        input.setCivitas(Civitas::mahasiswa);
        QCOMPARE(input.nim(), QStringLiteral("777"));
    }

    void fillFromStoredAndReset() {
        ProfilAkademikInput input;
        QSignalSpy changed(&input, &ProfilAkademikInput::changed);
        ProfilAkademik stored;
        stored.civitas = QStringLiteral("Dosen");
        // At UTC+7 this instant is already midnight on 1 January 2000. Expecting 31 December shows
        // that the date part is taken as written, not converted to local time.
        stored.tanggalLahir = QStringLiteral("1999-12-31T17:00:00.000Z");
        stored.nidn = QStringLiteral("0011");
        stored.fakultas = QStringLiteral("Teknik");
        // Filling from a stored profile replaces everything: this text must vanish because the
        // profile has no nim, unlike on a change of kind.
        input.setNim(QStringLiteral("lama"));
        input.isiDari(stored);
        QVERIFY(changed.count() > 0);
        QCOMPARE(input.civitas(), std::optional<QString>(QStringLiteral("Dosen")));
        QCOMPARE(input.tanggalLahir(), QDate(1999, 12, 31));
        QCOMPARE(input.nim(), QString());
        QVERIFY(input.lengkap());

        // Nothing stored changes nothing.
        input.isiDari(std::nullopt);
        QVERIFY(input.adaCivitas());

        ProfilAkademik asing;
        asing.civitas = QStringLiteral("Tamu");
        // Text that is no date must leave an invalid date, not the 1999 one from the earlier fill.
        asing.tanggalLahir = QStringLiteral("bukan tanggal");
        input.isiDari(asing);
        QCOMPARE(input.civitasText(), QStringLiteral("Tamu"));
        QVERIFY(!input.lengkap());
        QVERIFY(!input.tanggalLahir().isValid());

        input.reset();
        QVERIFY(!input.adaCivitas());
        QCOMPARE(input.nidn(), QString());
    }

    void numberLabels_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("label");
        QTest::newRow("mahasiswa") << "Mahasiswa"
                                   << "NIM";
        QTest::newRow("alumni") << "Alumni"
                                << "NIM (semasa kuliah)";
        QTest::newRow("dosen") << "Dosen"
                               << "NIDN/NIDK";
        QTest::newRow("staf") << "Staf"
                              << "NIP";
    }
    void numberLabels() {
        QFETCH(QString, kind);
        QFETCH(QString, label);
        QCOMPARE(ProfilAkademikInput::labelNomor(kind), label);
        // The kinds that use a nim are the two whose label begins with NIM.
        QCOMPARE(Civitas::pakaiNim(kind), kind == "Mahasiswa" || kind == "Alumni");
    }
};

QTEST_GUILESS_MAIN(TstProfilAkademikInput)
#include "tst_profil_akademik_input.moc"
