#include "presentation/navigator/controller/navigator_controller.h"
#include "quiet_period.h"
#include "utils/notifier.h"

#include <QTest>

using namespace velmora;
using namespace std::chrono_literals;

// Back requests on the navigation shell: another tab returns to the first; on the first, a
// second request within 2 s closes the application.
class TstNavigatorBack : public QObject {
    Q_OBJECT
    std::chrono::steady_clock::time_point now;
    int closes = 0;

    std::unique_ptr<NavigatorController> make() {
        auto nav = std::make_unique<NavigatorController>();
        nav->setClock([this] { return now; });
        nav->setCloseApp([this] { ++closes; });
        return nav;
    }

private Q_SLOTS:
    void init() {
        Notifier::instance()->dismiss();
        now = std::chrono::steady_clock::time_point(100s);
        closes = 0;
    }

    void secondBackWithinTwoSeconds_data() {
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<bool>("closes");
        QTest::newRow("1.9 s") << 1900 << true;
        QTest::newRow("2.1 s") << 2100 << false;
    }
    void secondBackWithinTwoSeconds() {
        QFETCH(int, gapMs);
        QFETCH(bool, closes);
        auto nav = make();
        nav->back();
        QCOMPARE(this->closes, 0);
        QTRY_VERIFY(Notifier::instance()->isShown());
        QCOMPARE(Notifier::instance()->placement(), Notifier::Placement::Bottom);
        now += std::chrono::milliseconds(gapMs);
        nav->back();
        QCOMPARE(this->closes, closes ? 1 : 0);
        if (!closes) {
            // A new window started at the refused request.
            now += 1s;
            nav->back();
            QCOMPARE(this->closes, 1);
        }
    }

    void otherTabGoesHome_data() {
        QTest::addColumn<int>("tab");
        QTest::newRow("search") << 1;
        QTest::newRow("shelves") << 2;
        QTest::newRow("account") << 3;
    }
    void otherTabGoesHome() {
        QFETCH(int, tab);
        auto nav = make();
        nav->tabs()->jumpTo(tab);
        nav->back();
        QCOMPARE(nav->tabs()->index(), 0);
        QCOMPARE(closes, 0);
        quietPeriod(20); // no toast
        QVERIFY(!Notifier::instance()->isShown());
        // No toast was asked for: the next back starts the window, the one after closes.
        nav->back();
        QCOMPARE(closes, 0);
        nav->back();
        QCOMPARE(closes, 1);
    }
};

QTEST_MAIN(TstNavigatorBack)
#include "tst_navigator_back.moc"
