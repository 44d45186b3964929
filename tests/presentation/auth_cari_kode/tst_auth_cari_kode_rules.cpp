// The library search of the sign-in: the name each library is listed under, and the filter.

#include "api/json/wire_fields.h"
#include "presentation/auth_cari_kode/controller/saring_perguruan_tinggi.h"

#include <QTest>

using namespace velmora;

// Both tests are data-driven: Qt Test runs a slot once for each row that the slot's _data partner
// adds. The records come from JSON text through wire::read, so a row can leave a field out
// altogether as well as leave it blank.
class TstAuthCariKodeRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listedNames_data() {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("name");
        QTest::newRow("university") << R"({"namaPerguruanTinggi":" Univ A ","nama":"P"})"
                                    << "Univ A";
        // A university name made of spaces counts as missing, and the library's own name steps in
        // untrimmed. The university name in the row above does lose its outer spaces.
        QTest::newRow("blank university") << R"({"namaPerguruanTinggi":"  ","nama":" P "})"
                                          << " P ";
        QTest::newRow("nothing") << R"({})"
                                 << "-";
    }
    void listedNames() {
        QFETCH(QString, library);
        QFETCH(QString, name);
        const auto record =
            wire::read<model_perpustakaan::Perpustakaan>(wire::Json::parse(library.toStdString()));
        QCOMPARE(namaPerguruanTinggi(record), name);
    }

    void filter_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("codes");
        // The third record has no kode, so it stands in these lists as an empty string.
        QTest::newRow("blank keeps all in order") << "   " << QStringList{"AB12", "CD34", ""};
        // The query is trimmed and compared without case: "  UNIV " finds "Universitas Contoh".
        QTest::newRow("trimmed, any case") << "  UNIV " << QStringList{"AB12"};
        QTest::newRow("by code") << "ab1" << QStringList{"AB12"};
        QTest::newRow("by own name") << "dua" << QStringList{"CD34"};
        // A library with neither name is listed as "-", so the dash matches the record that has
        // just an id.
        QTest::newRow("dash finds the unnamed") << "-" << QStringList{""};
        QTest::newRow("no hit") << "zzz" << QStringList{};
    }
    void filter() {
        QFETCH(QString, query);
        QFETCH(QStringList, codes);
        QList<model_perpustakaan::Perpustakaan> list;
        for (const char* text :
             {R"({"kode":"AB12","nama":"Pusat","namaPerguruanTinggi":"Universitas Contoh"})",
              R"({"kode":"CD34","nama":"Perpus Dua","namaPerguruanTinggi":"  "})",
              R"({"id":"lib-3"})"})
            list.append(wire::read<model_perpustakaan::Perpustakaan>(wire::Json::parse(text)));
        QStringList found;
        for (const auto& library : saringPerguruanTinggi(list, query))
            found.append(library.kode.value_or(QString()));
        QCOMPARE(found, codes);
    }
};

QTEST_GUILESS_MAIN(TstAuthCariKodeRules)
#include "tst_auth_cari_kode_rules.moc"
