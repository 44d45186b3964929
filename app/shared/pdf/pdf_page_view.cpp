#include "shared/pdf/pdf_page_view.h"

#include <QNativeGestureEvent>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGRectangleNode>
#include <QSGTexture>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// The ground (kept from frame to frame, so a turn repaints only the page) and the pages with
// their textures, keyed by the image they were made from. Both are transform nodes (of no
// transform): the software scene graph places a node added later under a plain node at the
// window's origin instead of the item's, so a page turned to was drawn off by the view's position.
class ViewNode : public QSGTransformNode {
public:
    ViewNode() { appendChildNode(pages = new QSGTransformNode); }
    // Child nodes are deleted along with their parent, but the image nodes do not own their
    // textures, so those are freed here.
    ~ViewNode() override { qDeleteAll(textures); }
    QSGRectangleNode* ground = nullptr;
    QSGTransformNode* pages = nullptr;
    QHash<qint64, QSGTexture*> textures;
};

// Where a rendering of `pixels` goes for a page laid out at `rect`: at the device pixel nearest
// to the rect's corner and exactly as large as the image, so that it is copied, not resampled.
QRectF pixelRect(QRectF rect, QSize pixels, qreal dpr) {
    // With a ratio of 2, a corner at 10.3 becomes 20.6, rounds to device pixel 21 and lands at
    // 10.5; an image 601 pixels wide then covers 300.5 units.
    const QPointF corner(std::round(rect.x() * dpr) / dpr, std::round(rect.y() * dpr) / dpr);
    return QRectF(corner, QSizeF(pixels) / dpr);
}

} // namespace

PdfPageView::PdfPageView(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
    setClip(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // A neighbour rendered ahead changes nothing on screen.
    connect(&m_renderer, &PdfRenderer::pageRendered, this, [this](int page) {
        if (visiblePages().contains(page))
            refresh();
    });
    connect(this, &PdfPageView::colorsChanged, this, [this] {
        // Colours are not part of the draw list, so sameDrawing() cannot notice this change and
        // the nodes have to be marked by hand.
        m_nodesStale = true;
        refresh();
    });
    // Made with a parent already in a window, the scene change was delivered while the base
    // class was being built, so itemChange() below never saw it.
    watchWindow(window());
}

PdfPageView::~PdfPageView() = default;

void PdfPageView::setController(PdfViewerController* controller) {
    if (m_controller == controller)
        return;
    // Without this, a controller that is still alive would go on scrolling and resetting a view
    // that has moved to another one.
    if (m_controller)
        m_controller->disconnect(this);
    m_controller = controller;
    if (m_controller) {
        connect(m_controller, &PdfViewerController::statusChanged, this,
                &PdfPageView::onDocumentChanged);
        connect(m_controller, &PdfViewerController::currentPageChanged, this, [this] {
            if (m_layout == SinglePage) {
                // A new page starts at its top left corner. The relayout is needed because pages
                // can differ in size, and the content size is that of the current page.
                m_contentX = m_contentY = 0;
                relayout();
            }
            refresh();
        });
        connect(m_controller, &PdfViewerController::jumpRequested, this,
                &PdfPageView::scrollToPage);
        connect(m_controller, &PdfViewerController::highlightsChanged, this, &PdfPageView::refresh);
    }
    onDocumentChanged();
    Q_EMIT controllerChanged();
}

void PdfPageView::setLayout(Layout layout) {
    if (m_layout == layout)
        return;
    m_layout = layout;
    layoutChangedForDrawing();
    // Has to come before the scroll, which looks up the page's top in the table built here.
    relayout();
    scrollToPage(currentPageIndex() + 1);
    Q_EMIT layoutChanged();
}

void PdfPageView::setZoom(qreal zoom) {
    zoomAt(zoom, QPointF(width() / 2, height() / 2));
}

void PdfPageView::setMaxZoom(qreal maxZoom) {
    maxZoom = std::max<qreal>(1.0, maxZoom);
    if (qFuzzyCompare(m_maxZoom, maxZoom))
        return;
    // Stored before the zoom is lowered, because zoomAt() clamps to this limit.
    m_maxZoom = maxZoom;
    if (m_zoom > m_maxZoom)
        setZoom(m_maxZoom);
    Q_EMIT zoomChanged();
}

void PdfPageView::setSpacing(qreal spacing) {
    spacing = std::max<qreal>(0, spacing);
    // qFuzzyCompare is relative and of little use near zero, so both sides are shifted by one. The
    // scroll setters do the same.
    if (qFuzzyCompare(m_spacing + 1, spacing + 1))
        return;
    m_spacing = spacing;
    relayout();
    Q_EMIT layoutChanged();
}

void PdfPageView::zoomAt(qreal zoom, QPointF anchor) {
    zoom = std::clamp(zoom, 1.0, m_maxZoom);
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    const qreal ratio = zoom / m_zoom;
    // Taken before relayout(), which may clamp the offsets. The point is then scaled and put back
    // under the anchor: going from zoom 2 to 3 with an offset of 100 and an anchor at 200, content
    // point 300 becomes 450 and the new offset is 250.
    const QPointF contentPoint(m_contentX + anchor.x(), m_contentY + anchor.y());
    m_zoom = zoom;
    layoutChangedForDrawing();
    relayout();
    m_contentX = contentPoint.x() * ratio - anchor.x();
    m_contentY = contentPoint.y() * ratio - anchor.y();
    // Clamps against the content size of the new zoom, so near an edge the anchored point may
    // shift.
    clampViewport();
    Q_EMIT zoomChanged();
    Q_EMIT viewportChanged();
    refresh();
}

void PdfPageView::setContentX(qreal x) {
    if (qFuzzyCompare(x + 1, m_contentX + 1))
        return;
    m_contentX = x;
    clampViewport();
    Q_EMIT viewportChanged();
    refresh();
}

void PdfPageView::setContentY(qreal y) {
    if (qFuzzyCompare(y + 1, m_contentY + 1))
        return;
    m_contentY = y;
    clampViewport();
    Q_EMIT viewportChanged();
    // Scrolling through this setter tells the controller which page is being read. scrollToPage()
    // writes the offset directly, so a jump does not report a page back.
    reportVisiblePage();
    refresh();
}

int PdfPageView::currentPageIndex() const {
    return m_controller ? m_controller->currentPage() - 1 : 0;
}

qreal PdfPageView::dpr() const {
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

void PdfPageView::onDocumentChanged() {
    // In any state but Ready the handle is empty, which also empties the renderer and the page
    // sizes, so nothing of the former document is drawn.
    const PdfDocumentHandle document =
        m_controller && m_controller->status() == PdfViewerController::Ready
            ? m_controller->document()
            : PdfDocumentHandle{};
    m_renderer.setDocument(document);
    // Measured while the document was opened, off the UI thread.
    m_pagePoints = document ? document->pageSizes : std::vector<QSizeF>();
    m_contentX = m_contentY = 0;
    layoutChangedForDrawing();
    relayout();
    refresh();
}

void PdfPageView::relayout() {
    const qreal w = width();
    const qreal h = height();
    m_tops.clear();
    if (m_pagePoints.empty() || w <= 0 || h <= 0) {
        m_contentSize = QSizeF(std::max<qreal>(w, 0), std::max<qreal>(h, 0));
    } else if (m_layout == SinglePage) {
        // pageRect() does not use the table of tops in this layout, so it can be called although
        // the table has just been cleared.
        const QRectF page = pageRect(currentPageIndex());
        m_contentSize = QSizeF(std::max(w, page.width()), std::max(h, page.height()));
    } else {
        qreal y = 0;
        m_tops.reserve(m_pagePoints.size());
        for (const QSizeF& points : m_pagePoints) {
            // Each page is scaled to the full zoomed width. In an item 400 wide at zoom 1 with
            // spacing 10, two pages of 200x300 points become 600 high each, with tops at 0 and
            // 610.
            m_tops.push_back(y);
            y += points.height() * (w * m_zoom / points.width()) + m_spacing;
        }
        // The loop also adds spacing after the last page, which is taken off again: 1220 becomes
        // 1210 in the example above.
        m_contentSize = QSizeF(w * m_zoom, std::max(h, y - m_spacing));
    }
    clampViewport();
    Q_EMIT viewportChanged();
}

QRectF PdfPageView::pageRect(int page) const {
    if (page < 0 || page >= int(m_pagePoints.size()) || width() <= 0 || height() <= 0)
        return {};
    const QSizeF points = m_pagePoints[page];
    if (m_layout == SinglePage) {
        // The smaller ratio makes the whole page fit at zoom 1. A 600x800 page in an 800x600 item
        // gets 0.75, so it is 450x600 and centred at x 175; at zoom 2 it is 900x1200 and starts at
        // 0, leaving the rest to scrolling.
        const qreal fit = std::min(width() / points.width(), height() / points.height());
        const QSizeF size = points * fit * m_zoom;
        const qreal x = std::max<qreal>(0, (width() - size.width()) / 2);
        const qreal y = std::max<qreal>(0, (height() - size.height()) / 2);
        return QRectF(QPointF(x, y), size);
    }
    const qreal pageWidth = width() * m_zoom;
    const qreal top = page < int(m_tops.size()) ? m_tops[page] : 0;
    return QRectF(0, top, pageWidth, points.height() * pageWidth / points.width());
}

QSize PdfPageView::renderSize(int page) const {
    const QRectF rect = pageRect(page);
    if (rect.isEmpty())
        return {};
    // This size is also what the cache is searched by, so drawing and prefetching must both take
    // it from here to find the same image.
    return (rect.size() * dpr()).toSize();
}

void PdfPageView::clampViewport() {
    // The inner max keeps the upper bound from going below zero when the content is smaller than
    // the item; std::clamp requires ordered bounds.
    m_contentX =
        std::clamp<qreal>(m_contentX, 0, std::max<qreal>(0, m_contentSize.width() - width()));
    m_contentY =
        std::clamp<qreal>(m_contentY, 0, std::max<qreal>(0, m_contentSize.height() - height()));
}

// Takes a 1-based page, as the controller counts them. With a single page there is no position to
// go to, so it only redraws.
void PdfPageView::scrollToPage(int page) {
    if (m_layout != Continuous) {
        refresh();
        return;
    }
    const int index = page - 1;
    if (index < 0 || index >= int(m_tops.size()))
        return;
    m_contentY = m_tops[index];
    clampViewport();
    Q_EMIT viewportChanged();
    refresh();
}

void PdfPageView::reportVisiblePage() {
    if (m_layout != Continuous || !m_controller || m_tops.empty())
        return;
    // The page under the upper third of the viewport is the one being read.
    const qreal probe = m_contentY + height() / 3;
    // Finds the first top beyond the probe; the page before it contains the probe. With tops 0 and
    // 610, a height of 600 and an offset of 450, the probe is 650, so index 1 is found and page 2
    // is reported.
    const auto above = std::upper_bound(m_tops.begin(), m_tops.end(), probe);
    const int index = std::max(0, int(above - m_tops.begin()) - 1);
    m_controller->setVisiblePage(index + 1);
}

QList<int> PdfPageView::visiblePages() const {
    QList<int> pages;
    if (m_pagePoints.empty())
        return pages;
    if (m_layout == SinglePage) {
        pages.append(std::clamp(currentPageIndex(), 0, int(m_pagePoints.size()) - 1));
        return pages;
    }
    // Starts at the last page whose top is at or above the viewport's upper edge and stops at the
    // first one below its lower edge. With tops 0, 610 and 1220, an offset of 300 and a height of
    // 600, pages 0 and 1 are listed.
    const auto first = std::upper_bound(m_tops.begin(), m_tops.end(), m_contentY);
    for (int i = std::max(0, int(first - m_tops.begin()) - 1); i < int(m_tops.size()); ++i) {
        if (m_tops[i] >= m_contentY + height())
            break;
        pages.append(i);
    }
    return pages;
}

void PdfPageView::refresh() {
    // Both requests are needed: polish() has the draw list rebuilt, and update() has
    // updatePaintNode() called to bring it into the scene graph.
    polish();
    update();
}

bool PdfPageView::sameDrawing(const std::vector<DrawnPage>& a, const std::vector<DrawnPage>& b) {
    auto sameHits = [](const std::vector<DrawnHit>& x, const std::vector<DrawnHit>& y) {
        return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const auto& l, const auto& r) {
            return l.rect == r.rect && l.current == r.current;
        });
    };
    // Images by their key: comparing their pixels would cost what skipping the frame saves.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](const auto& l, const auto& r) {
        return l.page == r.page && l.rect == r.rect && l.exact == r.exact &&
               l.image.cacheKey() == r.image.cacheKey() && sameHits(l.hits, r.hits);
    });
}

// Runs on the GUI thread before the scene graph syncs, so the controller and the renderer may be
// used here; updatePaintNode() then works from the finished list.
void PdfPageView::updatePolish() {
    std::vector<DrawnPage> drawList;
    const QList<int> pages = visiblePages();
    const PdfSearchResult* search = m_controller ? m_controller->searchResult() : nullptr;
    for (int page : pages) {
        DrawnPage drawn{page, pageRect(page).translated(-m_contentX, -m_contentY), {}, false, {}};
        const QSize size = renderSize(page);
        // A miss returns a null image and schedules the rendering. Its pageRendered signal leads
        // back here through refresh(), and the exact image is then found.
        drawn.image = m_renderer.image(page, size);
        drawn.exact = !drawn.image.isNull();
        if (drawn.exact)
            drawn.rect = pixelRect(drawn.rect, drawn.image.size(), dpr());
        else
            drawn.image = m_renderer.standIn(page);
        if (search) {
            // Hit rectangles are in page points, so they are scaled by the drawn width: a 200
            // point page drawn 400 wide gives 2, and a hit at x 30 with width 20 goes to 60 with
            // width 40.
            const qreal scale = drawn.rect.width() / m_pagePoints[page].width();
            const auto& hits = search->hits();
            for (int i = 0; i < int(hits.size()); ++i) {
                if (hits[i].page != page)
                    continue;
                for (const QRectF& r : hits[i].rects) {
                    const QRectF scaled(r.x() * scale, r.y() * scale, r.width() * scale,
                                        r.height() * scale);
                    // Shifted by the corner of the drawn rect, which may have been snapped to a
                    // device pixel, so the marks stay aligned with the image. The current index is
                    // compared as 1-based.
                    drawn.hits.push_back(
                        {scaled.translated(drawn.rect.topLeft()), i + 1 == search->currentIndex()});
                }
            }
        }
        drawList.push_back(std::move(drawn));
    }
    // The pages' nodes are made anew only when something drawn changed: new nodes repaint them.
    if (!sameDrawing(drawList, m_drawList)) {
        m_drawList = std::move(drawList);
        m_nodesStale = true;
    }
    // The neighbours render while the member reads.
    if (!pages.isEmpty()) {
        // Asked for after the visible pages, and at lower priority. Past either end of the
        // document renderSize() is empty and the renderer turns the request down.
        m_renderer.prefetch(pages.back() + 1, renderSize(pages.back() + 1));
        m_renderer.prefetch(pages.front() - 1, renderSize(pages.front() - 1));
    }
}

// With a threaded render loop this runs on the render thread while the GUI thread is blocked,
// which is why it may read the item's members.
QSGNode* PdfPageView::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    auto* root = static_cast<ViewNode*>(oldNode);
    if (!root) {
        root = new ViewNode;
        m_nodesStale = true;
    }
    QQuickWindow* win = window();
    if (!win)
        return root;

    if (m_backgroundColor.alpha() > 0) {
        if (!root->ground) {
            root->ground = win->createRectangleNode();
            // Put before the pages node, so the ground is painted beneath the sheets.
            root->prependChildNode(root->ground);
        }
        if (root->ground->rect() != boundingRect())
            root->ground->setRect(boundingRect());
        if (root->ground->color() != m_backgroundColor)
            root->ground->setColor(m_backgroundColor);
    } else if (root->ground) {
        root->removeChildNode(root->ground);
        delete root->ground;
        root->ground = nullptr;
    }

    // Zero means that the current page is not drawn at its exact size; otherwise this holds its
    // 1-based number.
    int drawnCurrent = 0;
    for (const DrawnPage& page : m_drawList) {
        if (page.exact && page.page == currentPageIndex())
            drawnCurrent = page.page + 1;
    }
    // Generation and page share one atomic so that they are read as a pair: generation 3 with page
    // 5 is stored as 3 in the upper half and 5 in the lower. This is done before the early return
    // below, since the current page can change while the nodes stay.
    m_drawnPending = (qint64(m_drawGeneration) << 32) | drawnCurrent;
    if (!m_nodesStale)
        return root;
    m_nodesStale = false;

    QSGTransformNode* pages = root->pages;
    while (QSGNode* child = pages->firstChild()) {
        pages->removeChildNode(child);
        delete child;
    }
    QHash<qint64, QSGTexture*> used;
    for (const DrawnPage& page : m_drawList) {
        if (m_pageEdgeColor.alpha() > 0) {
            QSGRectangleNode* edge = win->createRectangleNode();
            // One unit larger on each side and added before the sheet, so only a thin frame of it
            // stays visible.
            edge->setRect(page.rect.adjusted(-1, -1, 1, 1));
            edge->setColor(m_pageEdgeColor);
            pages->appendChildNode(edge);
        }
        if (page.image.isNull()) {
            QSGRectangleNode* blank = win->createRectangleNode();
            blank->setRect(page.rect);
            blank->setColor(Qt::white);
            pages->appendChildNode(blank);
        } else {
            const qint64 key = page.image.cacheKey();
            // Textures still in use move from the old table to the new one, which saves another
            // upload. What remains in the old table after the loop belongs to no node and is
            // deleted.
            QSGTexture* texture = root->textures.take(key);
            if (!texture)
                texture = win->createTextureFromImage(page.image);
            used.insert(key, texture);
            QSGImageNode* image = win->createImageNode();
            image->setTexture(texture);
            image->setOwnsTexture(false);
            image->setFiltering(QSGTexture::Linear);
            image->setRect(page.rect);
            pages->appendChildNode(image);
        }
        for (const DrawnHit& hit : page.hits) {
            QSGRectangleNode* mark = win->createRectangleNode();
            mark->setRect(hit.rect);
            mark->setColor(hit.current ? m_currentHitColor : m_hitColor);
            pages->appendChildNode(mark);
        }
    }
    qDeleteAll(root->textures);
    root->textures = used;
    return root;
}

void PdfPageView::layoutChangedForDrawing() {
    // Frames already under way carry the old number and are ignored. Resetting the reported page
    // lets the same page be announced again once it is drawn in the new layout.
    ++m_drawGeneration;
    m_reportedDrawn = 0;
}

void PdfPageView::onFrameSwapped() {
    const qint64 pending = m_drawnPending;
    const int drawn = int(pending & 0xffffffff);
    // This slot runs later than the swap, so the layout may have changed meanwhile. A page already
    // reported is not announced with every further frame.
    if (int(pending >> 32) != m_drawGeneration || drawn == 0 || drawn == m_reportedDrawn)
        return;
    m_reportedDrawn = drawn;
    Q_EMIT pageDrawn(drawn);
}

void PdfPageView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    layoutChangedForDrawing();
    m_nodesStale = true; // the ground
    relayout();
    // Page heights follow the item's width, so the old offset would now show another place in the
    // document.
    if (m_layout == Continuous)
        scrollToPage(currentPageIndex() + 1);
    refresh();
}

void PdfPageView::watchWindow(QQuickWindow* window) {
    // Drops the connection to the former window, so frames swapped there are no longer reported.
    disconnect(m_frameConnection);
    if (window)
        m_frameConnection = connect(window, &QQuickWindow::frameSwapped, this,
                                    &PdfPageView::onFrameSwapped, Qt::QueuedConnection);
}

void PdfPageView::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        watchWindow(value.window);
    } else if (change == ItemVisibleHasChanged) {
        refresh();
    } else if (change == ItemDevicePixelRatioHasChanged) {
        // The rendered pixel size depends on the ratio, so the existing images are no longer
        // exact.
        layoutChangedForDrawing();
        refresh();
    }
}

void PdfPageView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // A usual wheel notch is 120 units, so one notch zooms by 1.1 and two by 1.21; turning
        // back divides by the same factor.
        const qreal steps = event->angleDelta().y() / 120.0;
        zoomAt(m_zoom * std::pow(1.1, steps), event->position());
        event->accept();
        return;
    }
    // Touchpads may give pixels directly. Otherwise a notch of 120 becomes 75 units of scrolling.
    const QPointF delta = !event->pixelDelta().isNull() ? QPointF(event->pixelDelta())
                                                        : QPointF(event->angleDelta()) / 8.0 * 5.0;
    const bool canMove =
        m_contentSize.width() > width() + 0.5 || m_contentSize.height() > height() + 0.5;
    if (!canMove) {
        // Content that fits has nowhere to go, so the event is left for an item underneath or
        // around this one.
        event->ignore();
        return;
    }
    // Set directly, as setContentY() returns early when y is unchanged; the clamp, signal and
    // refresh after it make a purely sideways move take effect.
    m_contentX -= delta.x();
    setContentY(m_contentY - delta.y());
    clampViewport();
    Q_EMIT viewportChanged();
    refresh();
    event->accept();
}

void PdfPageView::mousePressEvent(QMouseEvent* event) {
    m_dragFrom = event->position();
    m_dragging = true;
    event->accept();
}

void PdfPageView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging)
        return;
    const QPointF delta = event->position() - m_dragFrom;
    // Moved along with the pointer, so each event contributes only the distance since the one
    // before.
    m_dragFrom = event->position();
    m_contentX -= delta.x();
    setContentY(m_contentY - delta.y());
    clampViewport();
    Q_EMIT viewportChanged();
    refresh();
}

void PdfPageView::mouseReleaseEvent(QMouseEvent*) {
    m_dragging = false;
}

bool PdfPageView::event(QEvent* event) {
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The gesture value is a relative change: 0.05 enlarges the present zoom by five
            // percent.
            zoomAt(m_zoom * (1.0 + gesture->value()), gesture->position());
            return true;
        }
    }
    return QQuickItem::event(event);
}

} // namespace velmora
