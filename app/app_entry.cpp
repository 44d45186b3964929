#include "velmora_app.h"

#include "app_bindings.h"
#include "routes/navigator.h"
#include "routes/registry.h"
#include "shared/image/public_image_provider.h"
#include "shared/layout/responsive_helper.h"
#include "shared/widget/qr_image.h"
#include "sign_in_hooks.h"
#include "theme/theme_controller.h"
#include "utils/first_frame.h"
#include "utils/image_utils.h"

#include <QCoro/QCoroQml>

#include <QCoreApplication>
#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

namespace velmora {

namespace {

// With VELMORA_TRACE_ROUTES set, route changes and the first frame shown after each are printed
// on stderr; the start-up test and the start-up benchmark watch for them.
void traceRoutes(QQuickWindow& window) {
    if (qEnvironmentVariableIsEmpty("VELMORA_TRACE_ROUTES"))
        return;
    Navigator& navigator = Navigator::global();
    auto framePending = std::make_shared<bool>(false);
    QObject::connect(
        &navigator, &Navigator::currentRouteChanged, &window, [&navigator, framePending] {
            fprintf(stderr, "velmora-trace: route %s\n", qPrintable(navigator.currentRoute()));
            *framePending = true;
        });
    // Queued to this thread when the frame was swapped on the render thread.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&navigator, framePending] {
        if (!*framePending)
            return;
        *framePending = false;
        fprintf(stderr, "velmora-trace: frame %s\n", qPrintable(navigator.currentRoute()));
    });
}

// With VELMORA_TRACE_CHART set as well, a chart item is put over the first screen once it is
// shown, and its first frame is printed: the start-up test proves with it that the host can show
// the charts (they need a QApplication).
void traceChart(QQmlEngine& engine, QQuickWindow& window) {
    if (qEnvironmentVariableIsEmpty("VELMORA_TRACE_ROUTES") ||
        qEnvironmentVariableIsEmpty("VELMORA_TRACE_CHART"))
        return;
    auto stage = std::make_shared<int>(0); // 0: waiting for a frame, 1: chart made, 2: done
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&engine, &window, stage] {
        if (*stage == 1) {
            *stage = 2;
            fprintf(stderr, "velmora-trace: chart shown\n");
            return;
        }
        if (*stage != 0)
            return;
        *stage = 1;
        QQmlComponent chart(&engine);
        chart.setData(QByteArrayLiteral("import QtQuick\nimport QtCharts\n"
                                        "ChartView { objectName: \"traceChart\"; width: 240; "
                                        "height: 240; PieSeries { PieSlice { value: 1 } } }"),
                      QUrl(QStringLiteral("qrc:/velmora-trace/TraceChart.qml")));
        auto* item = qobject_cast<QQuickItem*>(chart.create());
        if (!item) {
            *stage = 2;
            fprintf(stderr, "velmora-trace: chart failed %s\n", qPrintable(chart.errorString()));
            return;
        }
        item->setParent(&window);
        item->setParentItem(window.contentItem());
        item->setZ(1000);
        window.update();
    });
}

// What the first screen does not need waits for the window's first frame (and a second at most,
// for a window that does not draw).
void holdUntilFirstFrame(QQuickWindow& window) {
    FirstFrame::hold(std::chrono::seconds(1));
    // Queued to this thread when the frame was swapped on the render thread; what was held goes
    // in a turn of its own, after the frame's other handlers.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [] {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { FirstFrame::release(); }, Qt::QueuedConnection);
        },
        Qt::SingleShotConnection);
}

} // namespace

bool appMain(QQmlEngine& engine, QQuickWindow& window) {
    holdUntilFirstFrame(window);
    // Only before the first QML of the process; a later run in the same process (the tests) has it.
    if (QQuickStyle::name() != QLatin1String("Material"))
        QQuickStyle::setStyle(QStringLiteral("Material"));
    QCoro::Qml::registerTypes();
    engine.addImportPath(QStringLiteral("qrc:/"));
    // Covers, banners and logos: one disk-cached road for every view.
    PublicImageProvider::installInto(&engine);
    engine.addImageProvider(QStringLiteral("qr"), new qr::ImageProvider);

    ThemeController& theme =
        Registry::global().put(std::make_unique<ThemeController>(&ThemeController::platformIsDark));
    window.setColor(theme.colors().background);
    QObject::connect(&theme, &ThemeController::colorsChanged, &window,
                     [&window, &theme] { window.setColor(theme.colors().background); });
    ResponsiveHelper::instance()->trackWindow(&window);

    QQmlComponent rootComponent(&engine, QUrl(QStringLiteral("qrc:/Velmora/Main.qml")));
    QObject* object = rootComponent.beginCreate(engine.rootContext());
    auto* root = qobject_cast<QQuickItem*>(object);
    if (!root) {
        qWarning().noquote() << rootComponent.errorString();
        delete object;
        return false;
    }
    root->setParentItem(window.contentItem());
    root->setParent(&window);
    rootComponent.completeCreate();

    auto* pageHost = root->findChild<QQuickItem*>(QStringLiteral("pageHost"));
    Navigator& navigator = Navigator::global();
    navigator.attach(&engine, pageHost ? pageHost : root);
    traceRoutes(window);
    traceChart(engine, window);

    installSignInHooks(); // before anything can call the service
    AppBindings().dependencies();
    navigator.offAllNamed(QStringLiteral("/splash"));
    ImageUtils::prechacheImages();
    return true;
}

} // namespace velmora
