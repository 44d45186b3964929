/*
 * Checks how long registry instances live and how route changes end them, using routes without a
 * page so that no QML is built. Before each test the counters, log and registry are reset and a
 * new navigator gets a small table whose bindings write to the log. Tracked controllers report to
 * the counters through a file-wide pointer, which must be set before one is made. The tests then
 * compare counters, log and route stack, delivering posted deletions before they assert that an
 * instance is gone.
 */
#include "wait_task.h"

#include "routes/navigator.h"
#include "routes/registry.h"
#include "token_purchase_guard.h"

#include <QPointer>
#include <QTest>

using namespace velmora;

namespace {

// Counts what the registry does with its instances.
struct Events {
    int made = 0;
    int inits = 0;
    int closes = 0;
};

// Points at the running test object's counters and owns nothing. It is a global because the
// registry's factory builds Tracked without arguments.
Events* events = nullptr;

class Tracked : public Controller {
    Q_OBJECT
public:
    Tracked() { ++events->made; }
    // Finishes without suspending, so a Tracked counts as initialized as soon as the lookup that
    // made it returns.
    QCoro::Task<> onInit() override {
        ++events->inits;
        co_return;
    }
    void onClose() override { ++events->closes; }
};

// Deliberately left unregistered, for the failing lookup.
class Other : public Controller {
    Q_OBJECT
};

// A binding that runs a test's code.
class Probe final : public Binding {
public:
    explicit Probe(std::function<void()> run) : m_run(std::move(run)) {}
    void dependencies() override { m_run(); }

private:
    std::function<void()> m_run;
};

// The tests mostly run without an event loop, so deletions stay queued until they are delivered
// here.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TstRegistry : public QObject {
    Q_OBJECT

    Events counts;
    // Separate from the global registry, and declared before the navigator that uses it so that it
    // is destroyed later.
    Registry registry;
    QStringList log;
    // The guard reads this at the time it runs, so a test can change it after the routes are
    // built.
    bool purchaseAllowed = true;
    std::unique_ptr<Navigator> navigator;

    RouteEntry entry(const QString& name, std::function<void()> binding = {}) {
        RouteEntry route{name, QUrl(), nullptr, {}};
        // An empty function leaves the binding null, as for "/plain", so routes without a binding
        // are covered too.
        if (binding)
            route.binding = std::make_shared<Probe>(std::move(binding));
        return route;
    }

private Q_SLOTS:
    void init() {
        counts = {};
        events = &counts;
        registry.clear();
        log.clear();
        purchaseAllowed = true;
        QList<RouteEntry> routes{
            entry("/a", [this] { log << "bind /a"; }),
            entry("/b", [this] { log << "bind /b"; }),
            entry("/token", [this] { log << "bind /token"; }),
            entry("/plain"),
            entry("/lazy",
                  [this] {
                      // Logged before the registration below, to record whether the previous
                      // instance was already removed when the binding ran.
                      log << QStringLiteral("bind /lazy, old instance %1")
                                 .arg(registry.isCreated<Tracked>() ? "alive" : "gone");
                      registry.lazyPut<Tracked>();
                  }),
        };
        RouteEntry guarded = entry("/buy-token", [this] { log << "bind /buy-token"; });
        guarded.guards.append(
            std::make_shared<TokenPurchaseGuard>([this] { return purchaseAllowed; }));
        routes.append(guarded);
        navigator = std::make_unique<Navigator>(registry, routes);
    }

    void cleanup() {
        // The navigator goes before the registry is cleared, and the flush comes last to deliver
        // deletions queued by either step.
        navigator.reset();
        registry.clear();
        flushDeletes();
    }

    void permanentInstanceStaysAndFirstRegistrationWins() {
        navigator->offAllNamed("/a");
        auto first = std::make_unique<Tracked>();
        // Ownership passes to the registry below; this pointer only watches whether the object is
        // still alive.
        QPointer<Tracked> kept = first.get();
        registry.put(std::move(first));
        // put() starts the instance at once, without waiting for a lookup.
        QCOMPARE(counts.inits, 1);

        auto second = std::make_unique<Tracked>();
        QPointer<Tracked> dropped = second.get();
        // A second put() of the same type returns the instance already held and discards the new
        // one.
        QCOMPARE(&registry.put(std::move(second)), kept.data());
        flushDeletes();
        QVERIFY(dropped.isNull());
        QCOMPARE(counts.inits, 1); // the dropped one was never started

        navigator->offAllNamed("/b");
        flushDeletes();
        // Although put() was called while "/a" was current, the instance does not belong to that
        // route and survives its removal.
        QVERIFY(!kept.isNull());
        QCOMPARE(&registry.find<Tracked>(), kept.data());
        QCOMPARE(counts.closes, 0);
    }

    void factoryInstanceBelongsToTheRouteCurrentAtCreation_data() {
        QTest::addColumn<bool>("recreatable");
        QTest::newRow("plain factory") << false;
        QTest::newRow("re-creatable factory") << true;
    }

    // Registering does not tie a type to a route; creating the instance does. Both rows lose the
    // instance with "/b", but only the re-creatable one keeps its registration.
    void factoryInstanceBelongsToTheRouteCurrentAtCreation() {
        QFETCH(bool, recreatable);
        navigator->offAllNamed("/a");
        registry.lazyPut<Tracked>(recreatable); // registered while /a is current ...
        QVERIFY(registry.isRegistered<Tracked>());
        QVERIFY(!registry.isCreated<Tracked>());
        QCOMPARE(counts.made, 0);

        auto pending = navigator->toNamed("/b");
        QPointer<Tracked> made = &registry.find<Tracked>(); // ... but made while /b is current
        QCOMPARE(counts.made, 1);
        QCOMPARE(counts.inits, 1);
        QVERIFY(made->initialized());

        navigator->back();
        // onClose() runs during back() itself, before the flush; only the deletion is deferred.
        QCOMPARE(counts.closes, 1);
        flushDeletes();
        QVERIFY(made.isNull());
        QCOMPARE(registry.isRegistered<Tracked>(), recreatable);
        QVERIFY(!registry.isCreated<Tracked>());
        if (recreatable) {
            // The kept factory builds a fresh instance, which is started as well, so both counters
            // go from 1 to 2.
            registry.find<Tracked>();
            QCOMPARE(counts.made, 2);
            QCOMPARE(counts.inits, 2);
        }
    }

    void instanceOutlivesRoutesOpenedAboveItsOwn() {
        navigator->offAllNamed("/a");
        registry.lazyPut<Tracked>();
        QPointer<Tracked> made = &registry.find<Tracked>();
        auto pending = navigator->toNamed("/b");
        registry.lazyPut<Tracked>(true); // a second registration changes nothing
        QCOMPARE(&registry.find<Tracked>(), made.data());
        // Closes "/b" only. The instance was made under "/a", so it must be neither closed nor
        // deleted, even though it was also looked up from "/b".
        navigator->back();
        flushDeletes();
        QVERIFY(!made.isNull());
        QCOMPARE(counts.closes, 0);
        QCOMPARE(counts.made, 1);
    }

    void replacingTheStackRemovesOldInstancesBeforeTheNewBinding() {
        navigator->offAllNamed("/a");
        registry.lazyPut<Tracked>();
        registry.find<Tracked>();
        auto pending = navigator->toNamed("/b");

        // The stack is "/a", "/b" and the instance belongs to "/a". If it were still registered
        // when the binding ran, lazyPut() would change nothing and the new route would be left
        // with an instance about to be removed.
        navigator->offAllNamed("/lazy");
        QCOMPARE(log.last(), QStringLiteral("bind /lazy, old instance gone"));
        QCOMPARE(counts.closes, 1);
        QCOMPARE(navigator->routeNames(), QStringList{"/lazy"});
        registry.find<Tracked>();
        QCOMPARE(counts.made, 2);
    }

    void guardRunsBeforeTheBinding_data() {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("opened");
        QTest::newRow("purchase allowed") << true << "/buy-token";
        QTest::newRow("purchase not allowed") << false << "/token";
    }

    void guardRunsBeforeTheBinding() {
        QFETCH(bool, allowed);
        QFETCH(QString, opened);
        purchaseAllowed = allowed;
        navigator->offAllNamed("/a");
        auto pending = navigator->toNamed("/buy-token");
        QCOMPARE(navigator->currentRoute(), opened);
        // When the purchase is refused, the log must read "bind /a", "bind /token": the binding of
        // the route that was asked for must not run at all.
        QCOMPARE(log, (QStringList{"bind /a", "bind " + opened}));
    }

    void openingTheCurrentRouteDoesNothing() {
        navigator->offAllNamed("/a");
        // The task ends with an invalid value instead of waiting for a route that was not opened;
        // the log shows that the binding did not run twice.
        QVariant result = waitTask(navigator->toNamed("/a"));
        QVERIFY(!result.isValid());
        QCOMPARE(navigator->routeNames(), QStringList{"/a"});
        QCOMPARE(log, QStringList{"bind /a"});
    }

    void pushedRouteHandsBackItsResult() {
        navigator->offAllNamed("/a");
        auto answered = navigator->toNamed("/b", QVariantMap{{"id", 7}});
        QCOMPARE(navigator->arguments().toMap().value("id").toInt(), 7);
        navigator->back(42);
        QCOMPARE(navigator->currentRoute(), QStringLiteral("/a"));
        QCOMPARE(waitTask(std::move(answered)).toInt(), 42);

        auto dropped = navigator->toNamed("/b");
        // Replacing the stack closes the waiting "/b" without a result, so its caller must be
        // released with an invalid value.
        navigator->offAllNamed("/plain");
        QVERIFY(!waitTask(std::move(dropped)).isValid());
    }

    void closingSeveralRoutes() {
        navigator->offAllNamed("/a");
        auto one = navigator->toNamed("/b");
        auto two = navigator->toNamed("/plain");
        auto three = navigator->toNamed("/b");
        QCOMPARE(navigator->routeNames(), (QStringList{"/a", "/b", "/plain", "/b"}));
        // Replaces the top route alone, which ends the task held in "three".
        navigator->offNamed("/token");
        QCOMPARE(navigator->routeNames(), (QStringList{"/a", "/b", "/plain", "/token"}));
        // Closes routes from the top until the predicate accepts one: "/token", "/plain" and "/b"
        // go, and "/a" stays.
        navigator->until([](const QString& route) { return route == "/a"; });
        QCOMPARE(navigator->routeNames(), QStringList{"/a"});
        navigator->back(); // nothing below the first route
        QCOMPARE(navigator->routeNames(), QStringList{"/a"});
        navigator->offAllNamed("/nowhere"); // unknown: nothing happens
        QCOMPARE(navigator->routeNames(), QStringList{"/a"});
        // Every caller still waiting on a closed route ends, with no value.
        QVERIFY(!waitTask(std::move(one)).isValid());
        QVERIFY(!waitTask(std::move(two)).isValid());
        QVERIFY(!waitTask(std::move(three)).isValid());
    }

    void lookupOfUnregisteredTypeFailsClearly() {
        try {
            registry.find<Other>();
            // Reached only if the lookup returns normally, which would hide the missing
            // registration.
            QFAIL("no failure");
        } catch (const RegistryError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains("Other"), e.what());
        }
        // A failed lookup must not leave a registration behind.
        QVERIFY(!registry.isRegistered<Other>());
    }
};

QTEST_MAIN(TstRegistry)
#include "tst_registry.moc"
