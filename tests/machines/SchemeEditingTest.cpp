/*
 * Checks the drawing operations on a scheme held in memory, without a window or a database. Links
 * name their nodes by index, so the copying, pasting and deleting cases watch above all that the
 * indices are renumbered together with the nodes. The property cases follow one pattern: of()
 * fills a change from the selected objects, the test alters some fields, and applyTo() writes back
 * the fields that are set. The remaining cases cover link geometry, the toolbar's format, resize
 * handles and picture files.
 */
#include "machines/schemes/LinkGeometry.h"
#include "machines/schemes/NodePicture.h"
#include "machines/schemes/SchemeArrange.h"
#include "machines/schemes/SchemeEditing.h"
#include "machines/schemes/SchemeFormat.h"
#include "machines/schemes/SchemeProperties.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace machines::schemes;
using namespace Qt::StringLiterals;

namespace {

// Leaves the other properties at their defaults, so a test sees just the changes it makes itself.
Node box(const QString &text, const QRectF &rect)
{
    Node node;
    node.text = text;
    node.rect = rect;
    return node;
}

// An end is a node's index, or -1 when it is free. Between two nodes the points are the breaks on
// the way; on a free line the first and last points are the ends themselves.
Link line(int from, int to, const QList<QPointF> &points = {})
{
    Link link;
    link.from = from;
    link.to = to;
    link.points = points;
    return link;
}

// A, B and C in a row; A-B, B-C and a free line.
Scheme row()
{
    Scheme scheme;
    scheme.nodes = {box(u"A"_s, {0, 0, 20, 20}), box(u"B"_s, {100, 0, 20, 20}),
                    box(u"C"_s, {200, 0, 20, 20})};
    scheme.links = {line(0, 1), line(1, 2, {{160, 50}}), line(-1, -1, {{0, 100}, {50, 100}})};
    return scheme;
}

TEST(SchemeEditingTest, ACopyKeepsItsLinksAndFreesEndsWhoseNodesStayBehind)
{
    const Scheme scheme = row();
    // B and C are copied, but A is not, although the copied line A-B starts on it. The copy
    // numbers its nodes from 0: B goes from 1 to 0 and C from 2 to 1.
    const Scheme copied = fragment(scheme, {1, 2}, {0, 1});
    ASSERT_EQ(copied.nodes.size(), 2);
    EXPECT_EQ(copied.nodes[0].text, u"B"_s);
    ASSERT_EQ(copied.links.size(), 2);
    // A stayed behind: the line starts where A's centre was.
    EXPECT_EQ(copied.links[0].from, -1);
    EXPECT_EQ(copied.links[0].to, 0);
    // A covers (0, 0) to (20, 20), which puts its centre at (10, 10); that point is what fixes the
    // freed end.
    EXPECT_EQ(copied.links[0].points, (QList<QPointF>{{10, 10}}));
    EXPECT_EQ(copied.links[1].from, 0);
    EXPECT_EQ(copied.links[1].to, 1);
}

TEST(SchemeEditingTest, APasteAddsShiftedObjectsWithTheirLinksOnTheCopies)
{
    Scheme scheme = row();
    const Scheme copied = fragment(scheme, {1, 2}, {1});
    // The drawing already has nodes 0 to 2 and links 0 to 2, so the pasted ones start at 3. The
    // link's ends, 0 and 1 in the fragment, must become 3 and 4, or the new line would hang on the
    // old boxes. The shift also applies to break points: (160, 50) becomes (168, 58).
    const Added added = paste(scheme, copied, {8, 8});
    EXPECT_EQ(added.nodes, (QList<int>{3, 4}));
    EXPECT_EQ(added.links, QList<int>{3});
    EXPECT_EQ(scheme.nodes[3].rect, QRectF(108, 8, 20, 20));
    EXPECT_EQ(scheme.links[3].from, 3);
    EXPECT_EQ(scheme.links[3].to, 4);
    EXPECT_EQ(scheme.links[3].points, (QList<QPointF>{{168, 58}}));
    EXPECT_EQ(scheme.links[1].from, 1) << "the original keeps its nodes";
}

TEST(SchemeEditingTest, AMergedSchemeLandsFourGridStepsBelowTheDrawing)
{
    Scheme scheme = row(); // its bottom is the free line at 101
    scheme.gridSize = 10;
    Scheme other;
    other.nodes = {box(u"X"_s, {30, 500, 10, 10})};
    // With the bottom at 101 and a grid of 10, the top lands at 101 + 4 * 10 = 141. X keeps its
    // left side at 30; its own top of 500 plays no part.
    const Added added = merge(scheme, other);
    ASSERT_EQ(added.nodes, QList<int>{3});
    EXPECT_EQ(scheme.nodes[3].rect, QRectF(30, 141, 10, 10));

    Scheme empty;
    merge(empty, other);
    EXPECT_EQ(empty.nodes[0].rect.top(), 0) << "an empty drawing takes it at the top";
}

TEST(SchemeEditingTest, DeletingNodesTakesTheirLinksAndKeepsTheOthersOnTheirNodes)
{
    struct Case
    {
        const char *name;
        QList<int> nodes;
        QList<int> links;
        QStringList texts;
        // The ends are expected in the numbering after the removal: without A, the line B-C runs
        // from 0 to 1 instead of from 1 to 2.
        QList<std::pair<int, int>> ends;
    };
    // B carries both hooked lines, so removing it leaves just the free one. In the last case both
    // hooked lines go with nodes 2 and 0, and the free line is named as link 2, so no link
    // remains.
    const QList<Case> cases{
        {"first node", {0}, {}, {u"B"_s, u"C"_s}, {{0, 1}, {-1, -1}}},
        {"middle node", {1}, {}, {u"A"_s, u"C"_s}, {{-1, -1}}},
        {"one link", {}, {1}, {u"A"_s, u"B"_s, u"C"_s}, {{0, 1}, {-1, -1}}},
        {"nodes given unsorted", {2, 0}, {2}, {u"B"_s}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Scheme scheme = row();
        remove(scheme, c.nodes, c.links);
        QStringList texts;
        for (const Node &node : scheme.nodes)
            texts << node.text;
        EXPECT_EQ(texts, c.texts);
        QList<std::pair<int, int>> ends;
        for (const Link &link : scheme.links)
            ends.append({link.from, link.to});
        EXPECT_EQ(ends, c.ends);
    }
}

TEST(LinkGeometryTest, ScalingRotatingAndReversingMoveOnlyTheFreePoints)
{
    Scheme scheme;
    // A free line from (0, 0) over (10, 0) to (10, 10): centre (5, 5).
    const Link free = line(-1, -1, {{0, 0}, {10, 0}, {10, 10}});
    struct Case
    {
        const char *name;
        std::function<void(Link &)> change;
        QList<QPointF> after;
    };
    // Scaling works from the centre: x = 0 lies 5 left of it and becomes 5 - 5 * 1.25 = -1.25, and
    // x = 10 becomes 11.25. A turn to the right takes (x, y) to (10 - y, x), so (0, 0) goes to
    // (10, 0); a turn to the left takes it to (y, 10 - x).
    const QList<Case> cases{
        {"grow",
         [&](Link &l) { LinkGeometry::scale(scheme, l, 1.25); },
         {{-1.25, -1.25}, {11.25, -1.25}, {11.25, 11.25}}},
        {"shrink",
         [&](Link &l) { LinkGeometry::scale(scheme, l, 0.75); },
         {{1.25, 1.25}, {8.75, 1.25}, {8.75, 8.75}}},
        {"rotate right",
         [&](Link &l) { LinkGeometry::rotate(scheme, l, true); },
         {{10, 0}, {10, 10}, {0, 10}}},
        {"rotate left",
         [&](Link &l) { LinkGeometry::rotate(scheme, l, false); },
         {{0, 10}, {0, 0}, {10, 0}}},
        {"reverse", [](Link &l) { LinkGeometry::reverse(l); }, {{10, 10}, {10, 0}, {0, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The changes work in place, so each case starts from a fresh copy.
        Link link = free;
        c.change(link);
        EXPECT_EQ(link.points, c.after);
    }

    // A hooked line keeps its ends on the nodes; reversing swaps them.
    scheme.nodes = {box(u"A"_s, {0, 0, 20, 20}), box(u"B"_s, {100, 0, 20, 20})};
    Link hooked = line(0, 1, {{60, 50}});
    LinkGeometry::rotate(scheme, hooked, true);
    EXPECT_EQ(hooked.from, 0);
    LinkGeometry::reverse(hooked);
    EXPECT_EQ(hooked.from, 1);
    EXPECT_EQ(hooked.to, 0);
}

TEST(LinkGeometryTest, PointsAreAddedOnSegmentsAndRemovedOnlyWhereABreakPointIs)
{
    Scheme scheme;
    scheme.nodes = {box(u"A"_s, {0, 0, 20, 20}), box(u"B"_s, {200, 0, 20, 20})};
    // From A's centre (10, 10) over (100, 10) to B's centre (210, 10).
    Link link = line(0, 1, {{100, 10}});
    // A hit needs no exact position: (101, 11) is one unit off the break point in both directions
    // and still finds it.
    EXPECT_EQ(LinkGeometry::breakPointAt(scheme, link, {101, 11}), 0);
    EXPECT_EQ(LinkGeometry::breakPointAt(scheme, link, {10, 10}), -1) << "an end";
    // The result is the index the new point would take in the list. Before (100, 10) that is 0,
    // after it 1. A click 2 units beside the line counts, one 30 units away does not.
    EXPECT_EQ(LinkGeometry::insertionAt(scheme, link, {50, 12}), 0);
    EXPECT_EQ(LinkGeometry::insertionAt(scheme, link, {150, 8}), 1);
    EXPECT_EQ(LinkGeometry::insertionAt(scheme, link, {150, 40}), -1) << "off the line";

    EXPECT_TRUE(LinkGeometry::addPoint(scheme, link, {150, 10}));
    EXPECT_EQ(link.points, (QList<QPointF>{{100, 10}, {150, 10}}));
    EXPECT_TRUE(LinkGeometry::removePoint(scheme, link, {100, 10}));
    EXPECT_EQ(link.points, (QList<QPointF>{{150, 10}}));
    // (60, 10) lies on the line but not near a break point, so there is nothing to remove.
    EXPECT_FALSE(LinkGeometry::removePoint(scheme, link, {60, 10}));

    // Fixed break points refuse both changes, even at places that were accepted a moment ago.
    link.fixedBreakPoints = true;
    EXPECT_FALSE(LinkGeometry::addPoint(scheme, link, {50, 10}));
    EXPECT_FALSE(LinkGeometry::removePoint(scheme, link, {150, 10}));
    EXPECT_EQ(link.points, (QList<QPointF>{{150, 10}}));

    // A free line's first and last points are its ends, not break points.
    const Link free = line(-1, -1, {{0, 0}, {50, 0}, {100, 0}});
    EXPECT_EQ(LinkGeometry::breakPointAt(scheme, free, {0, 0}), -1);
    // Indices on a free line count its ends too, so the middle point is 1, and a point put between
    // it and the last one takes index 2.
    EXPECT_EQ(LinkGeometry::breakPointAt(scheme, free, {50, 0}), 1);
    EXPECT_EQ(LinkGeometry::insertionAt(scheme, free, {75, 0}), 2);
}

TEST(SchemeFormatTest, ATypedSizeIsTakenOnlyWhenItIsAWholeNumber)
{
    SchemeFormat format;
    // The format lives through the whole loop, and a refused text returns the size taken last. The
    // order therefore matters: 12 stays after "abc", and 9, taken with its blanks trimmed, stays
    // after the four refusals.
    for (const auto &[typed, size] : {std::pair{u"12"_s, 12},
                                      {u"abc"_s, 12},
                                      {u" 9 "_s, 9},
                                      {u"0"_s, 9},
                                      {u"501"_s, 9},
                                      {u"10.5"_s, 9},
                                      {u""_s, 9}})
        EXPECT_EQ(format.takeSize(typed), size) << typed.toStdString();
}

TEST(SchemeFormatTest, StylesAndPlacementsChangeOnlyTheSelectedObjects)
{
    Scheme scheme = row();
    // The first list holds node indices, the second link indices; an empty list leaves that kind
    // alone.
    SchemeFormat::setStyle(scheme, {0}, {1}, TextStyle::Italic, true);
    EXPECT_TRUE(scheme.nodes[0].font.italic);
    EXPECT_TRUE(scheme.links[1].font.italic);
    EXPECT_FALSE(scheme.nodes[1].font.italic);
    SchemeFormat::setStyle(scheme, {0}, {}, TextStyle::Italic, false);
    EXPECT_FALSE(scheme.nodes[0].font.italic);
    SchemeFormat::setSize(scheme, {1}, {}, 14);
    SchemeFormat::setFamily(scheme, {1}, {}, u"Serif"_s);
    EXPECT_EQ(scheme.nodes[1].font.size, 14);
    EXPECT_EQ(scheme.nodes[1].font.family, u"Serif"_s);

    // One axis changes, the other stays.
    scheme.nodes[2].alignment = Qt::AlignLeft | Qt::AlignBottom;
    // A horizontal flag replaces the horizontal part only and keeps AlignBottom; a vertical flag
    // then does the reverse.
    SchemeFormat::setPlacement(scheme, {2}, Qt::AlignRight);
    EXPECT_EQ(scheme.nodes[2].alignment, Qt::AlignRight | Qt::AlignBottom);
    SchemeFormat::setPlacement(scheme, {2}, Qt::AlignTop);
    EXPECT_EQ(scheme.nodes[2].alignment, Qt::AlignRight | Qt::AlignTop);

    // A new node takes the toolbar's format.
    SchemeFormat format;
    format.family = u"Mono"_s;
    format.takeSize(u"16"_s);
    format.bold = true;
    format.horizontal = Qt::AlignLeft;
    Node fresh;
    format.applyTo(fresh);
    EXPECT_EQ(fresh.font.family, u"Mono"_s);
    EXPECT_EQ(fresh.font.size, 16);
    EXPECT_TRUE(fresh.font.bold);
    // The vertical placement was not set on the format, so the node gets the centred one.
    EXPECT_EQ(fresh.alignment, Qt::AlignLeft | Qt::AlignVCenter);
}

TEST(NodeChangeTest, SeveralNodesKeepTextsAndShapesAndTakeTheRest)
{
    Scheme scheme = row();
    scheme.nodes[0].shape = Shape::Ellipse;
    scheme.nodes[0].pen.color = Qt::red;
    scheme.nodes[1].shape = Shape::Triangle;
    scheme.nodes[1].background = "picture";
    NodeChange change = NodeChange::of(scheme, {0, 1});
    // Text and shape are optional. They stay unset for several nodes, because a value taken from
    // the first would overwrite the others.
    EXPECT_FALSE(change.text);
    EXPECT_FALSE(change.shape);
    EXPECT_EQ(change.pen, QColor(Qt::red)) << "filled from the first";
    change.fill = FillStyle::Vertical;
    change.movable = false;
    // Fields filled from the first node are written to both, so B takes A's red pen although the
    // test never set it here.
    change.applyTo(scheme, {0, 1});
    EXPECT_EQ(scheme.nodes[0].text, u"A"_s);
    EXPECT_EQ(scheme.nodes[1].text, u"B"_s);
    EXPECT_EQ(scheme.nodes[1].shape, Shape::Triangle);
    EXPECT_EQ(scheme.nodes[1].pen.color, QColor(Qt::red));
    EXPECT_EQ(scheme.nodes[1].fill, FillStyle::Vertical);
    EXPECT_FALSE(scheme.nodes[1].movable);
    EXPECT_EQ(scheme.nodes[1].background, "picture") << "untouched background";

    // Once a shape is set it goes to both nodes, the ellipse and the triangle alike.
    change.shape = Shape::Hexagon;
    change.background = NodeChange::Background::Clear;
    change.applyTo(scheme, {0, 1});
    EXPECT_EQ(scheme.nodes[0].shape, Shape::Hexagon);
    EXPECT_EQ(scheme.nodes[1].shape, Shape::Hexagon);
    EXPECT_TRUE(scheme.nodes[1].background.isEmpty());

    change.background = NodeChange::Background::Load;
    change.picture = "new";
    change.applyTo(scheme, {2});
    EXPECT_EQ(scheme.nodes[2].background, "new");

    // A single node's dialog starts from its text and shape; a clear brush
    // shows as the clear fill.
    scheme.nodes[2].brush = QColor();
    const NodeChange one = NodeChange::of(scheme, {2});
    EXPECT_EQ(one.text, u"C"_s);
    // The hexagon comes from the previous applyTo(), which also reached this node; its text stayed
    // "C" because the change held no text.
    EXPECT_EQ(one.shape, Shape::Hexagon);
    EXPECT_EQ(one.fill, FillStyle::Clear);
}

TEST(LinkChangeTest, ALinkKeepsItsLineStyleWhenNoneIsChosen)
{
    Scheme scheme = row();
    scheme.links[0].pen.style = LineStyle::DashDotDot;
    scheme.links[1].pen.style = LineStyle::Dot;
    LinkChange change = LinkChange::of(scheme, {0, 1});
    // The two links start with different styles; with the style unset, applyTo() writes the text
    // and the arrow and leaves both styles as they are.
    change.penStyle.reset();
    change.text = u"water"_s;
    change.endArrow = Arrow::Circle;
    change.applyTo(scheme, {0, 1});
    EXPECT_EQ(scheme.links[0].pen.style, LineStyle::DashDotDot);
    EXPECT_EQ(scheme.links[1].pen.style, LineStyle::Dot);
    EXPECT_EQ(scheme.links[1].text, u"water"_s);
    EXPECT_EQ(scheme.links[1].endArrow, Arrow::Circle);
    change.penStyle = LineStyle::Dash;
    change.applyTo(scheme, {1});
    EXPECT_EQ(scheme.links[1].pen.style, LineStyle::Dash);
    EXPECT_EQ(scheme.links[2].text, QString()) << "not edited";
}

TEST(ObjectChangeTest, SetsTheCommonPropertiesOnNodesAndLinks)
{
    Scheme scheme = row();
    ObjectChange change = ObjectChange::of(scheme, {1}, {0});
    EXPECT_EQ(change.text, u"B"_s) << "filled from the first node";
    change.text = u"pipe"_s;
    change.fill = Qt::yellow;
    change.line = Qt::blue;
    change.selectable = false;
    change.applyTo(scheme, {1}, {0});
    EXPECT_EQ(scheme.nodes[1].text, u"pipe"_s);
    EXPECT_EQ(scheme.nodes[1].brush, QColor(Qt::yellow));
    // One field serves both kinds of object: the fill goes to a node's brush and to a link's arrow
    // colour.
    EXPECT_EQ(scheme.links[0].arrowColor, QColor(Qt::yellow));
    EXPECT_EQ(scheme.links[0].pen.color, QColor(Qt::blue));
    EXPECT_FALSE(scheme.links[0].selectable);
    EXPECT_TRUE(scheme.nodes[0].selectable);
}

TEST(HandleTest, DraggingAHandleMovesOnlyItsSidesAndKeepsAMinimumSize)
{
    const QRectF rect(10, 10, 100, 50);
    struct Case
    {
        Handle handle;
        QPointF to;
        QRectF after;
    };
    // The rectangle spans x from 10 to 110 and y from 10 to 60. A side handle ignores the other
    // axis, so the x of 500 does nothing to Top. A side dragged past its opposite stops 8 before
    // it: Left at 110 - 8 = 102, Bottom at 10 + 8 = 18.
    const QList<Case> cases{
        {Handle::TopLeft, {0, 0}, QRectF(QPointF(0, 0), QPointF(110, 60))},
        {Handle::Top, {500, 20}, QRectF(QPointF(10, 20), QPointF(110, 60))},
        {Handle::Right, {200, 0}, QRectF(QPointF(10, 10), QPointF(200, 60))},
        {Handle::BottomRight, {50, 30}, QRectF(QPointF(10, 10), QPointF(50, 30))},
        {Handle::Left, {500, 0}, QRectF(QPointF(102, 10), QPointF(110, 60))},
        {Handle::Bottom, {0, -100}, QRectF(QPointF(10, 10), QPointF(110, 18))},
        {Handle::BottomLeft, {5, 70}, QRectF(QPointF(5, 10), QPointF(110, 70))},
        {Handle::TopRight, {120, 5}, QRectF(QPointF(10, 5), QPointF(120, 60))},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dragHandle(rect, c.handle, c.to, 8), c.after) << int(c.handle);
    EXPECT_EQ(handlePoint(rect, Handle::Bottom), QPointF(60, 60));
    // Both coordinates go to the nearest multiple of 8: 13 up to 16, 18 down to 16.
    EXPECT_EQ(snapToGrid({13, 18}, 8), QPointF(16, 16));
}

TEST(NodePictureTest, TakesOnlyImagesQtReadsWithinTheLimit)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(u"photo.png"_s);
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(png));
    const std::optional<QByteArray> read = NodePicture::read(png);
    ASSERT_TRUE(read);
    EXPECT_EQ(QImage::fromData(*read).size(), QSize(6, 4));

    // The name promises a picture but the content is text, so the check has to look at the data
    // rather than the extension.
    const QString text = dir.filePath(u"notes.jpg"_s);
    QFile notes(text);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("no picture at all");
    notes.close();
    const QString large = dir.filePath(u"large.png"_s);
    QFile big(large);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte over the limit is the smallest size that must be refused.
    ASSERT_TRUE(big.resize(NodePicture::maxBytes + 1));
    big.close();
    for (const QString &path : {text, large, dir.filePath(u"missing.png"_s)}) {
        QString error;
        EXPECT_FALSE(NodePicture::read(path, &error)) << path.toStdString();
        // A refusal has to come with a text, since the caller has nothing else to show.
        EXPECT_FALSE(error.isEmpty());
    }
}

} // namespace
