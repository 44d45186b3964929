#pragma once

// A screen's QML page made by name and shown in an offscreen window, for benchmarks that time
// what a screen does with its view on.

#include "presentation/category/controller/category_controller.h"
#include "routes/registry.h"
#include "shared/image/public_image_provider.h"

#include <QByteArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

namespace bench {

// The QML engine of the app's pages and an offscreen window of 1280 x 800, shown.
struct PageStage {
    PageStage() {
        engine.addImportPath(QStringLiteral("qrc:/"));
        velmora::PublicImageProvider::installInto(&engine);
        window.resize(1280, 800);
        window.show();
    }
    QQmlEngine engine;
    QQuickWindow window;
};

// The category screen's controller for a category "Uji", registered as its route does.
inline velmora::CategoryController& registerCategoryScreen() {
    model_katalog_perpus_all::KatalogBukuPerpustakaan kategori;
    kategori.id = QStringLiteral("kat-uji");
    kategori.nama = QStringLiteral("Uji");
    const std::function<std::unique_ptr<velmora::CategoryController>()> make = [kategori] {
        return std::make_unique<velmora::CategoryController>(QVariant::fromValue(kategori));
    };
    velmora::Registry::global().lazyPut<velmora::CategoryController>(make);
    return velmora::Registry::global().find<velmora::CategoryController>();
}

// An item made from `qml` by `engine` and put in `window`; nullptr (with the errors on stderr)
// when it cannot be made.
inline std::unique_ptr<QQuickItem> makeItem(QQmlEngine& engine, QQuickWindow& window,
                                            const QByteArray& qml) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    item->setParentItem(window.contentItem());
    return item;
}

// The page `page` (a type of the Velmora module) at 1280 x 800 in `window`; nullptr (with the
// reason on stderr) when it cannot be made.
inline QQuickItem* loadPage(QQmlEngine& engine, QQuickWindow& window, const char* page) {
    return makeItem(engine, window,
                    QByteArray("import QtQuick\nimport Velmora\n") + page +
                        " { width: 1280; height: 800 }")
        .release();
}

} // namespace bench
