// The profile tab as a member uses it: his details, editing them, choosing reading interests and
// changing or removing his photo, each checked against what the service received.

#include "journey_account.h"

#include "presentation/profile/controller/profile_controller.h"
#include "routes/registry.h"
#include "session/library_context.h"
#include "theme/theme_controller.h"
#include "utils/detached_task.h"

#include <QCoro/QCoroTask>
#include <QFont>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace velmora;

namespace {

wire::Json lastBody(JourneyApp& app, const QByteArray& method, const QString& path) {
    const auto requests = app.service().requests(method, path);
    return requests.isEmpty() ? wire::Json() : requests.last().json();
}

QStringList keysOf(const wire::Json& object) {
    QStringList keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.append(QString::fromStdString(it.key()));
    return keys;
}

// The visible Text under `item` that reads `text`.
QQuickItem* shownText(QQuickItem* item, const QString& text) {
    if (!item || !item->isVisible())
        return nullptr;
    if (item->inherits("QQuickText") && item->property("text").toString() == text)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = shownText(child, text))
            return found;
    }
    return nullptr;
}

bool visible(JourneyApp& app, const QString& name) {
    QQuickItem* item = app.item(name);
    return item && item->isVisible();
}

} // namespace

class TstJourneyAccountProfile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void profileEditInterestsPhoto() {
        JourneyApp app;
        QVERIFY(journey::startSignedIn(app));
        // The shell holds the active library and its categories.
        QTRY_VERIFY(Registry::global().find<LibraryContext>().katalog().has_value());

        startDetached(Navigator::global().toNamed(QStringLiteral("/profile")));
        QTRY_COMPARE(app.route(), QStringLiteral("/profile"));
        ProfileController& profile = Registry::global().find<ProfileController>();

        // The header and the details, in order, with the birth date as a date.
        QTRY_VERIFY(app.shows(QStringLiteral("Anggota Contoh")));
        QVERIFY(app.shows(QStringLiteral("VLM-2021-0001")));
        QVERIFY(app.shows(QStringLiteral("Aktif")));
        QVERIFY(app.shows(QStringLiteral("1 Buku Fisik Dipinjam")));
        // The status chips stand in one row under the name, centred like it.
        {
            QQuickItem* chips = app.item(QStringLiteral("profilCips"));
            QQuickItem* name = app.item(QStringLiteral("namaProfil"));
            QVERIFY(chips && name);
            QVERIFY(chips->height() < 2 * chips->childItems().first()->height());
            QVERIFY(qAbs(chips->mapRectToScene(chips->boundingRect()).center().x() -
                         name->mapRectToScene(name->boundingRect()).center().x()) < 2);
        }
        QCOMPARE(profile.detailLabels(),
                 (QStringList{"Username", "Email", "No. Ponsel", "Profil Akademik", "NIM",
                              "Program Studi", "Fakultas", "Tanggal Lahir", "Tahun Masuk",
                              "Status Mahasiswa", "Perguruan Tinggi", "Pengelola Literatur"}));
        QVERIFY(app.shows(QStringLiteral("5 April 2003")));
        QVERIFY(app.shows(QStringLiteral("v1.0.0")));
        QVERIFY(visible(app, QStringLiteral("fotoPlaceholder")));

        // Editing: the name is sent trimmed and a cleared telephone as an empty text.
        QVERIFY(app.click(QStringLiteral("setting_ubahProfil")));
        QTRY_COMPARE(app.route(), QStringLiteral("/edit-profile"));
        QTRY_COMPARE(app.focusedName(), QStringLiteral("namaField"));
        QTRY_VERIFY(app.service().count("GET", QStringLiteral("/fakultas/perpustakaan/") +
                                                   fake_sample::kLibraryId) > 0);
        QQuickItem* simpan = app.item(QStringLiteral("simpan"));
        QVERIFY(simpan);
        QCOMPARE(simpan->property("buttonState").toInt(), int(ButtonState::Disable));
        QVERIFY(app.type(QStringLiteral("namaField"), QStringLiteral(" Budi S ")));
        QVERIFY(app.type(QStringLiteral("teleponField"), QString()));
        QTRY_COMPARE(simpan->property("buttonState").toInt(), int(ButtonState::Enable));
        QVERIFY(app.click(QStringLiteral("simpan")));
        QTRY_COMPARE(app.route(), QStringLiteral("/profile"));
        const wire::Json edit = lastBody(app, "PATCH", QStringLiteral("/auth/update-your-profile"));
        QCOMPARE(keysOf(edit), (QStringList{"nama", "noTelepon", "jenisKelamin", "profil"}));
        QCOMPARE(edit["nama"], wire::Json("Budi S"));
        QCOMPARE(edit["noTelepon"], wire::Json(""));
        QCOMPARE(edit["jenisKelamin"], wire::Json("Perempuan"));
        QCOMPARE(edit["profil"]["civitas"], wire::Json("Mahasiswa"));
        QCOMPARE(edit["profil"]["nim"], wire::Json("2101001"));
        QTRY_COMPARE(journey::notice(), QStringLiteral("Profil berhasil diperbarui"));
        QTRY_VERIFY(app.shows(QStringLiteral("Budi S")));
        QVERIFY(!profile.detailLabels().contains(QStringLiteral("No. Ponsel")));

        // Interests: the ids go in the order they were chosen, not the grid's.
        QVERIFY(app.click(QStringLiteral("setting_kategoriMinat")));
        QTRY_COMPARE(app.route(), QStringLiteral("/kategori-minat"));
        QTRY_VERIFY(app.item(QStringLiteral("petak_kat-sains")));
        QVERIFY(app.click(QStringLiteral("petak_kat-sains")));
        QVERIFY(app.click(QStringLiteral("petak_kat-fiksi")));
        QVERIFY(app.click(QStringLiteral("simpan")));
        QTRY_COMPARE(app.route(), QStringLiteral("/profile"));
        QCOMPARE(lastBody(app, "PATCH", QStringLiteral("/auth/update-your-profile")),
                 (wire::Json{{"kategoriMinat", {"kat-sains", "kat-fiksi"}}}));
        QTRY_COMPARE(journey::notice(), QStringLiteral("Kategori minat diperbarui"));
        QTRY_COMPARE(profile.profile()->kategoriMinat.value_or(QList<QString>()),
                     (QList<QString>{"kat-sains", "kat-fiksi"}));

        // Taking one away and choosing it again moves it to the end; the same set saves nothing.
        QVERIFY(app.click(QStringLiteral("setting_kategoriMinat")));
        QTRY_VERIFY(app.item(QStringLiteral("petak_kat-sains")));
        simpan = app.item(QStringLiteral("simpan"));
        QVERIFY(app.click(QStringLiteral("petak_kat-sains")));
        QCOMPARE(simpan->property("buttonState").toInt(), int(ButtonState::Enable));
        QVERIFY(app.click(QStringLiteral("petak_kat-sains")));
        QCOMPARE(simpan->property("buttonState").toInt(), int(ButtonState::Disable));
        QVERIFY(app.click(QStringLiteral("petak_kat-sejarah")));
        QVERIFY(app.click(QStringLiteral("simpan")));
        QTRY_COMPARE(app.route(), QStringLiteral("/profile"));
        QCOMPARE(lastBody(app, "PATCH", QStringLiteral("/auth/update-your-profile")),
                 (wire::Json{{"kategoriMinat", {"kat-fiksi", "kat-sains", "kat-sejarah"}}}));

        // A new photo through the sheet and the file dialog.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("wajah saya.png"));
        {
            QImage image(64, 64, QImage::Format_RGB32);
            image.fill(Qt::gray);
            QVERIFY(image.save(file));
        }
        QVERIFY(app.click(QStringLiteral("ubahFoto")));
        QTRY_VERIFY(visible(app, QStringLiteral("pilihGaleri")));
        QVERIFY(!visible(app, QStringLiteral("hapusFoto")));
        QSignalSpy picker(&profile, &ProfileController::pickerRequested);
        QVERIFY(app.click(QStringLiteral("pilihGaleri")));
        QTRY_COMPARE(picker.count(), 1);
        QObject* dialog = nullptr;
        QTRY_VERIFY((dialog = app.find(QStringLiteral("fotoPicker"))));
        // The system dialog is not driven here: it is closed and the file handed over as its
        // accept does.
        QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
        QTRY_VERIFY(!app.find(QStringLiteral("fotoPicker")));
        profile.fotoDipilih(QUrl::fromLocalFile(file));
        QVERIFY(profile.isPhotoBusy());
        QTRY_COMPARE(journey::notice(), QStringLiteral("Foto profil berhasil diganti"));
        QVERIFY(!profile.isPhotoBusy());
        const FakeRequest upload = app.service().requests("PATCH", "/auth/foto-profil").last();
        QVERIFY(upload.body.contains("name=\"foto\"; filename=\"wajah saya.png\""));
        QVERIFY(upload.body.contains("Content-Type: image/jpeg"));
        QTRY_VERIFY(visible(app, QStringLiteral("fotoProfil")));
        // The home greeting under this page shows the new photo too: each fetch goes without
        // the bearer.
        QTRY_VERIFY(app.service().count("GET", QStringLiteral("/asset/public/foto-1")) > 0);
        for (const FakeRequest& photo : app.service().requests("GET", "/asset/public/foto-1"))
            QVERIFY(!photo.hasHeader("authorization"));

        // A file that cannot be read sends nothing.
        const int uploads = app.service().count("PATCH", "/auth/foto-profil");
        profile.fotoDipilih(QUrl::fromLocalFile(dir.filePath(QStringLiteral("hilang.jpg"))));
        QTRY_COMPARE(journey::notice(), QStringLiteral("Gagal mengunggah foto"));
        QVERIFY(!profile.isPhotoBusy());
        QCOMPARE(app.service().count("PATCH", "/auth/foto-profil"), uploads);

        // Removal, offered now that there is a photo.
        QVERIFY(app.click(QStringLiteral("ubahFoto")));
        QTRY_VERIFY(visible(app, QStringLiteral("hapusFoto")));
        QVERIFY(app.click(QStringLiteral("hapusFoto")));
        QTRY_COMPARE(journey::notice(), QStringLiteral("Foto profil dihapus"));
        QCOMPARE(app.service().count("DELETE", "/auth/foto-profil"), 1);
        QTRY_VERIFY(visible(app, QStringLiteral("fotoPlaceholder")));
        QVERIFY(!profile.hasPhoto());
    }

    // In a short window the member presses "Simpan" at the bottom of the form: the service's
    // refusal is scrolled into view above the fields. The gender is the kit's drop-down.
    void saveErrorIsScrolledIntoView() {
        JourneyApp app;
        app.service().route(
            "PATCH", QStringLiteral("/auth/update-your-profile"),
            [](FakeRequest&) { return FakeResponse::error(400, "Nama sudah dipakai"); },
            FakeAccess::Member);
        QVERIFY(journey::startSignedIn(app));
        QTRY_VERIFY(Registry::global().find<ProfileController>().profile().has_value());
        app.window().resize(420, 560);
        startDetached(Navigator::global().toNamed(QStringLiteral("/edit-profile")));
        QTRY_COMPARE(app.route(), QStringLiteral("/edit-profile"));
        QTRY_VERIFY(app.service().count("GET", QStringLiteral("/fakultas/perpustakaan/") +
                                                   fake_sample::kLibraryId) > 0);
        QQuickItem* gender = app.item(QStringLiteral("jenisKelamin"));
        QVERIFY(gender);
        QVERIFY(QString::fromLatin1(gender->metaObject()->className()).startsWith("AppComboBox"));

        QVERIFY(app.type(QStringLiteral("namaField"), QStringLiteral("Budi")));
        QTRY_COMPARE(app.item(QStringLiteral("simpan"))->property("buttonState").toInt(),
                     int(ButtonState::Enable));
        QVERIFY(app.click(QStringLiteral("simpan")));
        QTRY_VERIFY(app.shows(QStringLiteral("Nama sudah dipakai")));
        QTRY_VERIFY(app.inView(QStringLiteral("errorBox")));
        QCOMPARE(app.route(), QStringLiteral("/edit-profile"));
    }

    // Every field of the form is labelled alike, whatever kind of field it is: the label stands
    // on the field's outline (its middle on the top edge), in the caption size and the primary
    // colour, as a filled text field's label does.
    void fieldsLabelledAlike_data() {
        QTest::addColumn<QString>("label");
        for (const char* label :
             {"Nama Lengkap", "Jenis Kelamin (opsional)", "Profil Akademik", "NIM", "Fakultas",
              "Program Studi", "Tahun Masuk", "Tanggal Lahir (opsional)"})
            QTest::newRow(label) << QString::fromUtf8(label);
    }
    void fieldsLabelledAlike() {
        QFETCH(QString, label);
        JourneyApp app;
        QVERIFY(journey::startSignedIn(app));
        QTRY_VERIFY(Registry::global().find<ProfileController>().profile().has_value());
        startDetached(Navigator::global().toNamed(QStringLiteral("/edit-profile")));
        QTRY_COMPARE(app.route(), QStringLiteral("/edit-profile"));
        QTRY_VERIFY(app.service().count("GET", QStringLiteral("/fakultas/perpustakaan/") +
                                                   fake_sample::kLibraryId) > 0);
        QQuickItem* text = nullptr;
        QTRY_VERIFY((text = shownText(app.window().contentItem(), label)));
        // The field: the nearest item around the label as tall as a field.
        QQuickItem* field = text->parentItem();
        while (field && field->height() < 40)
            field = field->parentItem();
        QVERIFY(field);
        const qreal middle = text->mapToScene(QPointF(0, text->height() / 2)).y();
        const qreal edge = field->mapToScene(QPointF(0, 0)).y();
        QTRY_VERIFY2(
            qAbs(middle - edge) <= 2,
            qPrintable(
                QStringLiteral("middle %1 px from the field's top edge").arg(middle - edge)));
        QCOMPARE(text->property("font").value<QFont>().pixelSize(), 12);
        QCOMPARE(text->property("color").value<QColor>(),
                 Registry::global().find<ThemeController>().colors().primary);
    }
};

QTEST_MAIN(TstJourneyAccountProfile)
#include "tst_journey_account_profile.moc"
