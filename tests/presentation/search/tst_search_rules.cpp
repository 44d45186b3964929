/*
 * Exercises the search rules by direct calls and reads each answer back at once, without waiting
 * for a reply. A fresh controller gets its filter values first and the query last, then tells
 * whether results should show. Interest ids are matched against a hand-built category list through
 * a static function, and a single category is turned into the tile a card draws. The registry is
 * emptied before every row, so nothing registered by one can be found by the next.
 */
#include "presentation/search/controller/search_page_controller.h"
#include "routes/registry.h"

#include <QTest>

using namespace velmora;

// The search screen's own rules: when results show instead of the explore view, and which
// interest cards the explore view shows.
class TstSearchRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { Registry::global().clear(); }

    void tampilkanHasil_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("tahunMin");
        QTest::addColumn<QString>("urut");
        QTest::addColumn<bool>("shown");
        // "judul" is the sort that counts as nothing chosen. The other rows keep it, so that only
        // the field they name can bring up the results.
        QTest::newRow("nothing asked") << ""
                                       << ""
                                       << "judul" << false;
        // Blanks do not count as a query when choosing the view, yet the controller still has to
        // hand back the three spaces unchanged.
        QTest::newRow("spaces only") << "   "
                                     << ""
                                     << "judul" << false;
        QTest::newRow("a letter") << "a"
                                  << ""
                                  << "judul" << true;
        // A filter is enough by itself: with the query empty, one year bound switches to results.
        QTest::newRow("a year bound") << ""
                                      << "2001"
                                      << "judul" << true;
        QTest::newRow("another sort") << ""
                                      << ""
                                      << "terbaru" << true;
    }
    void tampilkanHasil() {
        QFETCH(QString, query);
        QFETCH(QString, tahunMin);
        QFETCH(QString, urut);
        QFETCH(bool, shown);
        SearchPageController controller;
        controller.filter()->setTahunMin(tahunMin);
        controller.filter()->setUrut(urut);
        // The check right after this call expects the answer already, so the view must follow from
        // the query and filter, not from results having arrived.
        controller.search(query);
        QCOMPARE(controller.tampilkanHasil(), shown);
        QCOMPARE(controller.query(), query); // kept as typed
    }

    void pilihMinat_data() {
        QTest::addColumn<QStringList>("minat");
        QTest::addColumn<QStringList>("names");
        // The output follows the order of the interests, B before A, not the order of the
        // categories. The unknown X leaves no gap.
        QTest::newRow("unknown id skipped")
            << QStringList{"B", "X", "A"} << QStringList{"Beta", "Alfa"};
        // Repeated interests are not merged; each one gives its own card.
        QTest::newRow("twice shows twice") << QStringList{"A", "A"} << QStringList{"Alfa", "Alfa"};
        QTest::newRow("none found") << QStringList{"X"} << QStringList{};
        // Two categories share the id C. The one further down the list is taken, as with a map
        // filled in list order.
        QTest::newRow("later duplicate wins") << QStringList{"C"} << QStringList{"Gamma 2"};
    }
    void pilihMinat() {
        QFETCH(QStringList, minat);
        QFETCH(QStringList, names);
        using K = SearchPageController::Kategori;
        auto k = [](const char* id, const char* nama) {
            K out;
            out.id = QString::fromLatin1(id);
            out.nama = QString::fromLatin1(nama);
            return out;
        };
        const QList<K> kategori{k("A", "Alfa"), k("B", "Beta"), k("C", "Gamma"), k("C", "Gamma 2")};
        QStringList got;
        for (const K& one : SearchPageController::pilihMinat(minat, kategori))
            got.append(one.nama.value_or(QString()));
        QCOMPARE(got, names);
    }

    // A card's name and picture: an unnamed category still reads as a name, and its icon goes
    // before its cover.
    void categoryTile_data() {
        // A null string leaves the field unset, while "" sets it to an empty text. The rows need
        // both, because the rules must treat the two alike.
        QTest::addColumn<QString>("nama"); // null: missing
        QTest::addColumn<QString>("iconId");
        QTest::addColumn<QString>("sampulId");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("coverId");
        QTest::newRow("icon and cover") << "Sains"
                                        << "ikon-1"
                                        << "sampul-1"
                                        << "Sains"
                                        << "ikon-1";
        QTest::newRow("cover only") << "Sains" << QString() << "sampul-1"
                                    << "Sains"
                                    << "sampul-1";
        // An empty icon id is present but useless, so it has to be passed over for the cover just
        // like a missing one.
        QTest::newRow("empty icon id") << "Sains"
                                       << ""
                                       << "sampul-1"
                                       << "Sains"
                                       << "sampul-1";
        // With neither picture the id is empty. QCOMPARE takes null and empty strings as equal, so
        // either form passes.
        QTest::newRow("no picture") << "Sains" << QString() << QString() << "Sains"
                                    << "";
        QTest::newRow("no name") << QString() << "ikon-1" << QString() << "-"
                                 << "ikon-1";
        QTest::newRow("empty name") << "" << QString() << QString() << "-"
                                    << "";
    }
    void categoryTile() {
        QFETCH(QString, nama);
        QFETCH(QString, iconId);
        QFETCH(QString, sampulId);
        QFETCH(QString, shownName);
        QFETCH(QString, coverId);
        SearchPageController::Kategori kategori;
        kategori.id = QStringLiteral("kat-1");
        // Tested with isNull, not isEmpty, so that the "empty name" row really sets an empty name
        // instead of leaving it out.
        if (!nama.isNull())
            kategori.nama = nama;
        if (!iconId.isNull())
            kategori.icon = model_katalog_perpus_all::Icon{.id = iconId};
        if (!sampulId.isNull())
            kategori.sampulId = sampulId;
        const CategoryTile tile = CategoryTile::from(kategori);
        QCOMPARE(tile.id, QStringLiteral("kat-1"));
        QCOMPARE(tile.nama, shownName);
        QCOMPARE(tile.coverId, coverId);
    }
};

QTEST_MAIN(TstSearchRules)
#include "tst_search_rules.moc"
