// The multipart body: its exact layout, and that handing it to the request copies nothing (the
// photo's form is built on a worker; the window's thread only passes the bytes on).

#include "api/multipart_form.h"

#include <QTest>

class TstMultipartForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout_data() {
        QTest::addColumn<bool>("withField");
        QTest::addColumn<bool>("withFile");
        QTest::newRow("empty") << false << false;
        QTest::newRow("field") << true << false;
        QTest::newRow("file") << false << true;
        QTest::newRow("field and file") << true << true;
    }

    void layout() {
        QFETCH(bool, withField);
        QFETCH(bool, withFile);
        MultipartForm form;
        const QByteArray b = form.boundary();
        QByteArray expected;
        if (withField) {
            form.addField(QStringLiteral("nama"), QStringLiteral("Budi"));
            expected +=
                "--" + b + "\r\nContent-Disposition: form-data; name=\"nama\"\r\n\r\nBudi\r\n";
        }
        if (withFile) {
            form.addFile(QStringLiteral("foto"), QStringLiteral("a.jpg"), "image/jpeg",
                         QByteArray("\xFF\xD8\r\n--x", 7));
            expected += "--" + b +
                        "\r\nContent-Disposition: form-data; name=\"foto\"; filename=\"a.jpg\"\r\n"
                        "Content-Type: image/jpeg\r\n\r\n" +
                        QByteArray("\xFF\xD8\r\n--x", 7) + "\r\n";
        }
        expected += "--" + b + "--\r\n";
        QCOMPARE(form.toBytes(), expected);
        QCOMPARE(form.contentType(), QByteArray("multipart/form-data; boundary=" + b));
    }

    // The body is the form's own bytes, shared: sending a 10 MiB photo copies none of it.
    void bodyIsSharedNotCopied() {
        MultipartForm form;
        form.addFile(QStringLiteral("foto"), QStringLiteral("a.jpg"), "image/jpeg",
                     QByteArray(1024 * 1024, 'x'));
        const QByteArray first = form.toBytes();
        const QByteArray second = form.toBytes();
        QVERIFY(second.constData() == first.constData());
        const MultipartForm moved = std::move(form);
        QVERIFY(moved.toBytes().constData() == first.constData());
    }
};

QTEST_GUILESS_MAIN(TstMultipartForm)
#include "tst_multipart_form.moc"
