#pragma once

#include "velmora_app.h"

#include "shared/pdf/pdf_renderer.h"
#include "shared/pdf/pdf_viewer_controller.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <vector>

namespace velmora {

// Shows the document of a PdfViewerController: one page at a time fitted into the item, or the
// pages stacked for vertical scrolling; each page is a white sheet with an edge, in any theme.
// Pages render off the UI thread at the drawn size times the device pixel ratio (zoom included),
// the neighbours ahead; search hits are drawn over them. Ctrl+wheel and a pinch zoom between 1 and
// maxZoom; the wheel or a drag moves a zoomed page and scrolls the stacked pages.
class VELMORA_APP_EXPORT PdfPageView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::PdfViewerController* controller READ controller WRITE setController NOTIFY
                   controllerChanged)
    Q_PROPERTY(Layout layout READ layout WRITE setLayout NOTIFY layoutChanged)
    Q_PROPERTY(qreal zoom READ zoom WRITE setZoom NOTIFY zoomChanged)
    Q_PROPERTY(qreal maxZoom READ maxZoom WRITE setMaxZoom NOTIFY zoomChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
    Q_PROPERTY(QColor backgroundColor MEMBER m_backgroundColor NOTIFY colorsChanged)
    // The line around each white page, so its edge shows on a light background too.
    Q_PROPERTY(QColor pageEdgeColor MEMBER m_pageEdgeColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor currentHitColor MEMBER m_currentHitColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor hitColor MEMBER m_hitColor NOTIFY colorsChanged)
    Q_PROPERTY(qreal contentX READ contentX WRITE setContentX NOTIFY viewportChanged)
    Q_PROPERTY(qreal contentY READ contentY WRITE setContentY NOTIFY viewportChanged)
    Q_PROPERTY(qreal contentWidth READ contentWidth NOTIFY viewportChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY viewportChanged)
    Q_PROPERTY(bool currentPageDrawn READ currentPageDrawn NOTIFY pageDrawn)

public:
    enum Layout { SinglePage, Continuous };
    Q_ENUM(Layout)

    explicit PdfPageView(QQuickItem* parent = nullptr);
    ~PdfPageView() override;

    PdfViewerController* controller() const { return m_controller; }
    void setController(PdfViewerController* controller);
    Layout layout() const { return m_layout; }
    void setLayout(Layout layout);
    qreal zoom() const { return m_zoom; }
    void setZoom(qreal zoom);
    qreal maxZoom() const { return m_maxZoom; }
    void setMaxZoom(qreal maxZoom);
    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    qreal contentX() const { return m_contentX; }
    void setContentX(qreal x);
    qreal contentY() const { return m_contentY; }
    void setContentY(qreal y);
    qreal contentWidth() const { return m_contentSize.width(); }
    qreal contentHeight() const { return m_contentSize.height(); }
    bool currentPageDrawn() const { return m_reportedDrawn == currentPageIndex() + 1; }

    // Where a page (0-based) sits in content coordinates under the present layout and zoom.
    QRectF pageRect(int page) const;
    // The pixel size a page (0-based) is rendered at.
    QSize renderSize(int page) const;
    const PdfRenderer& renderer() const { return m_renderer; }

    // Zooms keeping the content under the point (item coordinates) in place.
    Q_INVOKABLE void zoomAt(qreal zoom, QPointF anchor);

Q_SIGNALS:
    void controllerChanged();
    void layoutChanged();
    void zoomChanged();
    void colorsChanged();
    void viewportChanged();
    // The current page is on screen at its full rendering; page is 1-based.
    void pageDrawn(int page);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct DrawnHit {
        QRectF rect;
        bool current;
    };
    struct DrawnPage {
        int page;
        QRectF rect; // item coordinates
        QImage image;
        bool exact;
        std::vector<DrawnHit> hits;
    };

    // Whether two draw lists put the same on screen.
    static bool sameDrawing(const std::vector<DrawnPage>& a, const std::vector<DrawnPage>& b);
    int currentPageIndex() const;
    void onDocumentChanged();
    void relayout();
    void clampViewport();
    void scrollToPage(int page);
    void reportVisiblePage();
    void refresh();
    void onFrameSwapped();
    void watchWindow(QQuickWindow* window);
    void layoutChangedForDrawing();
    QList<int> visiblePages() const;
    qreal dpr() const;

    QPointer<PdfViewerController> m_controller;
    PdfRenderer m_renderer;
    Layout m_layout = SinglePage;
    qreal m_zoom = 1.0;
    qreal m_maxZoom = 3.0;
    qreal m_spacing = 0.0;
    QColor m_backgroundColor = Qt::transparent;
    QColor m_pageEdgeColor = QColor(0, 0, 0, 64);
    QColor m_currentHitColor = QColor(0, 0, 255, 128);
    QColor m_hitColor = QColor(0, 0, 255, 64);
    qreal m_contentX = 0;
    qreal m_contentY = 0;
    QSizeF m_contentSize;
    std::vector<QSizeF> m_pagePoints;
    std::vector<qreal> m_tops; // stacked layout: top of each page
    std::vector<DrawnPage> m_drawList;
    // The pages' nodes are made anew at the next sync: none yet, the draw list changed, or a
    // colour or the ground's size changed.
    bool m_nodesStale = true;
    // The page drawn at its full rendering in the last frame, with the layout it was drawn for;
    // written while the scene graph syncs, read when the frame is on screen.
    std::atomic<qint64> m_drawnPending{0};
    int m_drawGeneration = 0;
    int m_reportedDrawn = 0;
    QPointF m_dragFrom;
    bool m_dragging = false;
    QMetaObject::Connection m_frameConnection;
};

} // namespace velmora
