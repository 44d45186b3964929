#include "velmora_app.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

class TstEntry : public QObject {
    Q_OBJECT
private slots:
    void rootViewLoads() {
        QQmlEngine engine;
        QQuickWindow window;
        QVERIFY(velmora::appMain(engine, window));
    }
};

QTEST_MAIN(TstEntry)
#include "tst_entry.moc"
