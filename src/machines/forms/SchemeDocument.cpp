/*
 * Carries out the edits on the scheme that the scene holds. An edit first turns back in a
 * read-only scheme, then changes the scheme's lists, has the scene build its items anew, leaves
 * the right objects selected and last calls m_changed. Objects are known by their index in the
 * node and link lists, so the selection is chosen afresh where a change shifts the indexes.
 * Copying changes nothing and also works read-only.
 */
#include "machines/forms/SchemeDocument.h"

#include "machines/forms/SchemeScene.h"
#include "machines/schemes/LinkGeometry.h"
#include "machines/schemes/SchemeArrange.h"
#include "machines/schemes/SchemeEditing.h"
#include "machines/schemes/SchemeFile.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsItem>
#include <QImage>
#include <QMimeData>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// The clipboard's own format of copied scheme objects.
const QString clipboardFormat = u"application/x-velmaris-scheme"_s;

} // namespace

// changed is called with no check for an empty function, so it must hold a target.
SchemeDocument::SchemeDocument(SchemeScene &scene, std::function<void()> changed)
    : m_scene(scene)
    , m_changed(std::move(changed))
{
}

void SchemeDocument::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    // A scene that is not editable goes into view-only mode and its nodes can't be moved.
    // Selecting still works, so a read-only scheme can be copied from.
    m_scene.setEditable(!readOnly);
}

bool SchemeDocument::clipboardHoldsObjects()
{
    const QMimeData *clip = QApplication::clipboard()->mimeData();
    return clip && clip->hasFormat(clipboardFormat);
}

void SchemeDocument::rebuilt()
{
    // The scene selects the same indexes again, so this fits edits that keep the indexes valid or
    // have cleared the selection.
    m_scene.rebuild();
    m_changed();
}

void SchemeDocument::insertNode(schemes::Shape shape, const QPointF &at,
                                const schemes::SchemeFormat &format)
{
    if (m_readOnly)
        return;
    schemes::Node node;
    node.shape = shape;
    // The point is the top left corner: a node put at (50, 30) reaches to (190, 150).
    node.rect = QRectF(at, QSizeF(140, 120));
    format.applyTo(node);
    m_scene.scheme().nodes.append(node);
    m_scene.rebuild();
    // The new node is the last in the list, and it can be selected only once the rebuild has made
    // its item.
    m_scene.selectNodes({int(m_scene.scheme().nodes.size()) - 1});
    m_changed();
}

void SchemeDocument::insertDefault(const QColor &pen)
{
    if (m_readOnly)
        return;
    schemes::Node node;
    node.rect = QRectF(QPointF(10, 10), QPointF(150, 130));
    node.text = u"Default"_s;
    node.pen = {pen, 3};
    node.brush = QColor();
    node.alignment = Qt::AlignLeft | Qt::AlignTop;
    node.margin = 1;
    node.font.size = 10;
    node.font.bold = true;
    node.font.color = Qt::black;
    node.backgroundMargins = {0, 20, 0, 0};
    m_scene.scheme().nodes.append(node);
    m_scene.rebuild();
    m_scene.selectNodes({int(m_scene.scheme().nodes.size()) - 1});
    m_changed();
}

bool SchemeDocument::addLink(int from, int to, const schemes::SchemeFormat &format)
{
    const schemes::Scheme &scheme = m_scene.scheme();
    // Both ends must be valid indexes of two different nodes. A second link between the same pair
    // is not refused.
    if (m_readOnly || from < 0 || to < 0 || from == to || from >= scheme.nodes.size()
        || to >= scheme.nodes.size())
        return false;
    schemes::Link link;
    link.from = from;
    link.to = to;
    format.applyTo(link);
    m_scene.scheme().links.append(link);
    m_scene.rebuild();
    m_scene.select({}, {int(m_scene.scheme().links.size()) - 1});
    m_changed();
    return true;
}

void SchemeDocument::deleteSelection()
{
    if (m_readOnly)
        return;
    const QList<int> nodes = m_scene.selectedNodes();
    const QList<int> links = m_scene.selectedLinks();
    if (nodes.isEmpty() && links.isEmpty())
        return;
    // The rebuild selects the old indexes again. After the removal they could name other objects,
    // so the selection goes first.
    m_scene.clearSelection();
    schemes::remove(m_scene.scheme(), nodes, links);
    rebuilt();
}

void SchemeDocument::copySelection()
{
    const QList<int> nodes = m_scene.selectedNodes();
    const QList<int> links = m_scene.selectedLinks();
    if (nodes.isEmpty() && links.isEmpty())
        return;
    const schemes::Scheme copied = schemes::fragment(m_scene.scheme(), nodes, links);
    auto *data = new QMimeData;
    data->setData(clipboardFormat, schemes::SchemeFile::toJson(copied));
    // Other programs get the selection as a picture.
    QRectF bounds;
    for (QGraphicsItem *item : m_scene.selectedItems())
        bounds = bounds.united(item->sceneBoundingRect());
    // The area limit bounds the picture's memory: 8000 by 8000 makes 64 million and gets no
    // picture, only the private format. At four bytes a pixel the image stays below about 256 MB.
    if (!bounds.isEmpty() && bounds.width() * bounds.height() < 64e6) {
        const QList<QGraphicsItem *> selected = m_scene.selectedItems();
        QImage image(bounds.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The markers must not be in the picture, so the selection is taken off and put back while
        // the blocker keeps listeners from hearing of it.
        const QSignalBlocker block(&m_scene);
        m_scene.clearSelection();
        m_scene.render(&painter, QRectF(), bounds);
        painter.end();
        for (QGraphicsItem *item : selected)
            item->setSelected(true);
        data->setImageData(image);
    }
    // The clipboard takes ownership of data.
    QApplication::clipboard()->setMimeData(data);
}

void SchemeDocument::cutSelection()
{
    if (m_readOnly)
        return;
    copySelection();
    deleteSelection();
}

void SchemeDocument::paste()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (m_readOnly || !data || !data->hasFormat(clipboardFormat))
        return;
    // Clipboard content is outside input like a file: read with the same checks.
    const QByteArray bytes = data->data(clipboardFormat);
    if (bytes.size() > schemes::SchemeFile::maxBytes)
        return;
    const std::optional<schemes::Scheme> copied = schemes::SchemeFile::fromJson(bytes);
    if (!copied || copied->empty())
        return;
    // A paste lands one grid step off, so it does not hide what it copies.
    const qreal step = m_scene.scheme().gridSize;
    const schemes::Added added = schemes::paste(m_scene.scheme(), *copied, QPointF(step, step));
    m_scene.rebuild();
    m_scene.select(added.nodes, added.links);
    m_changed();
}

void SchemeDocument::merge(const schemes::Scheme &other)
{
    if (m_readOnly)
        return;
    const schemes::Added added = schemes::merge(m_scene.scheme(), other);
    m_scene.rebuild();
    m_scene.select(added.nodes, added.links);
    m_changed();
}

void SchemeDocument::linkAction(LinkAction which, const QPointF &at)
{
    const QList<int> links = m_scene.selectedLinks();
    if (m_readOnly || links.size() != 1 || m_scene.scheme().lockLinks)
        return;
    schemes::Scheme &scheme = m_scene.scheme();
    schemes::Link &link = scheme.links[links.first()];
    using schemes::LinkGeometry;
    // Only adding and removing a point can report that nothing happened; then there is no rebuild
    // and no change is told.
    bool changed = true;
    switch (which) {
    case LinkAction::AddPoint: changed = LinkGeometry::addPoint(scheme, link, at); break;
    case LinkAction::RemovePoint: changed = LinkGeometry::removePoint(scheme, link, at); break;
    // Growing and shrinking do not cancel out: 1.25 times 0.75 leaves a factor of 0.9375.
    case LinkAction::Grow: LinkGeometry::scale(scheme, link, 1.25); break;
    case LinkAction::Shrink: LinkGeometry::scale(scheme, link, 0.75); break;
    case LinkAction::RotateCW: LinkGeometry::rotate(scheme, link, true); break;
    case LinkAction::RotateCCW: LinkGeometry::rotate(scheme, link, false); break;
    case LinkAction::Reverse: LinkGeometry::reverse(link); break;
    }
    if (changed)
        rebuilt();
}

void SchemeDocument::restackSelection(bool front)
{
    const QList<int> nodes = m_scene.selectedNodes();
    if (m_readOnly || nodes.isEmpty())
        return;
    // The node list's order is the stacking order, so restacking can give the nodes new indexes.
    // The returned ones are selected in place of those the rebuild kept.
    const QList<int> moved = schemes::restack(m_scene.scheme(), nodes, front);
    m_scene.rebuild();
    m_scene.selectNodes(moved);
    m_changed();
}

void SchemeDocument::clearPhotos()
{
    const QList<int> nodes = m_scene.selectedNodes();
    if (m_readOnly || nodes.isEmpty())
        return;
    for (int node : nodes)
        m_scene.scheme().nodes[node].background.clear();
    rebuilt();
}

void SchemeDocument::applyFormat(const SchemeFormatBar::Change &change)
{
    const QList<int> nodes = m_scene.selectedNodes();
    const QList<int> links = m_scene.selectedLinks();
    if (m_readOnly || (nodes.isEmpty() && links.isEmpty()))
        return;
    // The change must leave the lists' length and order alone, since rebuilt() selects by index
    // again.
    change(m_scene.scheme(), nodes, links);
    rebuilt();
}

} // namespace machines
