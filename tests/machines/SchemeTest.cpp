/*
 * Checks how a scheme of nodes and links is changed in place, drawn by machine state, and saved.
 * Refreshing looks up each node's text as a machine and sets pen, font, hint and picture from the
 * answer, while blinking then goes by the pen colour a refresh left behind. Other tests cover
 * copying nodes for further machines, aligning, resizing and restacking a selection, and the round
 * trip through the file format. Nodes are addressed by their index in the list, both in selections
 * and in the ends of links, so operations that reorder nodes have to renumber both. The tests
 * build their own schemes and share only the helpers at the top.
 */
#include "machines/schemes/SchemeArrange.h"
#include "machines/schemes/SchemeFile.h"
#include "machines/schemes/SchemeProperties.h"
#include "machines/schemes/SchemeRefresh.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace machines::schemes;
using namespace Qt::StringLiterals;

namespace {

// Encodes a small blue picture in memory. Tests compare a node's background with a second call, so
// they rely on equal input giving equal bytes. Qt needs its JPEG support at run time: without it
// the save fails and the result stays empty.
QByteArray jpeg()
{
    QImage image(4, 4, QImage::Format_RGB32);
    // A QImage created by size has uninitialised pixels, so without the fill the encoded bytes
    // could differ between calls.
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// The defaults matter to the expectations: a pen width of 1 shows that a refresh left a node
// alone, and the corner at 10, 20 is the base for the offsets of copied nodes.
Node node(const QString &text, const QColor &pen = Qt::black)
{
    Node n;
    n.text = text;
    n.rect = {10, 20, 100, 50};
    n.pen = {pen, 1};
    return n;
}

// Machines of the fixture: M1 stopped with a photo, M2 running.
MachineLookup plant()
{
    // Texts are compared exactly, and an empty optional means that no machine belongs to the text.
    // The photo is encoded anew on each lookup of M1.
    return [](const QString &text) -> std::optional<MachineState> {
        if (text == u"M1")
            return MachineState{u"M1"_s, u"Press"_s, true, jpeg()};
        if (text == u"M2")
            return MachineState{u"M2"_s, u"Lathe"_s, false, {}};
        return std::nullopt;
    };
}

TEST(SchemeRefreshTest, PaintsEveryNodeByItsMachinesState)
{
    // The text and penBefore are the input; the remaining fields are what the node must look like
    // after one refresh.
    struct Case
    {
        QString text;
        QColor penBefore;
        QColor pen;
        int width;
        QColor font;
        QString hint;
    };
    const QColor blue(0, 0, 255);
    // For a text without a machine, the old pen colour is the only sign that the node once showed
    // a state: red and lime turn grey with width 3, while blue keeps its width of 1 and its black
    // font.
    const QList<Case> cases{
        {u"M1"_s, Qt::black, SchemeRefresh::red, 3, Qt::white, u"[M1] Press"_s},
        {u"M2"_s, Qt::black, SchemeRefresh::lime, 3, Qt::black, u"[M2] Lathe"_s},
        // No machine any more: a state colour turns grey, a decoration stays.
        {u"X"_s, SchemeRefresh::red, SchemeRefresh::grey, 3, SchemeRefresh::grey, {}},
        {u"X"_s, SchemeRefresh::lime, SchemeRefresh::grey, 3, SchemeRefresh::grey, {}},
        {u"X"_s, blue, blue, 1, Qt::black, {}},
        // The text is looked up unchanged: a trailing blank finds nothing.
        {u"M1 "_s, blue, blue, 1, Qt::black, {}},
    };
    for (const Case &c : cases) {
        Scheme scheme;
        scheme.nodes = {node(c.text, c.penBefore)};
        // A stale hint is planted so that the rows expecting an empty one prove that the refresh
        // clears it, also for decorations.
        scheme.nodes[0].hint = u"old"_s;
        SchemeRefresh::apply(scheme, plant(), {});
        const Node &n = scheme.nodes[0];
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(n.pen.color, c.pen);
        EXPECT_EQ(n.pen.width, c.width);
        EXPECT_EQ(n.font.color, c.font);
        EXPECT_EQ(n.hint, c.hint);
    }
}

// Blinking depends on the red pen, so a node whose machine has vanished must lose that colour and
// also be made visible again. Otherwise a node caught in its hidden tick would stay hidden, since
// no later tick would bring it back.
TEST(SchemeRefreshTest, AGreyedNodeNeverBlinksAgain)
{
    Scheme scheme;
    scheme.nodes = {node(u"gone"_s, SchemeRefresh::red)};
    SchemeBlink blink;
    for (int i = 0; i < SchemeBlink::ticks; ++i)
        blink.tick(scheme, false);
    scheme.nodes[0].visible = false; // hidden by the blink at that moment
    SchemeRefresh::apply(scheme, plant(), {});
    EXPECT_TRUE(scheme.nodes[0].visible);
    // Three full rounds of the blink: a node still red would be hidden once in each.
    for (int i = 0; i < 3 * SchemeBlink::ticks; ++i) {
        blink.tick(scheme, false);
        EXPECT_TRUE(scheme.nodes[0].visible);
    }
}

// In a read-only view, selectability is decided from the hint a node had before the refresh, not
// from the one the refresh writes. An editable scheme makes even plain decorations selectable.
TEST(SchemeRefreshTest, AViewOffersOnlyNodesThatCarriedAHint)
{
    Scheme scheme;
    scheme.nodes = {node(u"M1"_s), node(u"M2"_s), node(u"deco"_s)};
    scheme.nodes[0].hint = u"[M1] Press"_s;
    Link link;
    scheme.links = {link};
    const QList<int> selected =
        SchemeRefresh::apply(scheme, plant(), {.readOnly = true, .current = u"M2"_s});
    // M2 is bound only since this refresh: selectable from the next one.
    EXPECT_TRUE(scheme.nodes[0].selectable);
    EXPECT_FALSE(scheme.nodes[1].selectable);
    EXPECT_FALSE(scheme.nodes[2].selectable);
    EXPECT_FALSE(scheme.links[0].selectable);
    // The current machine's node is returned as selected by index, although it is not yet
    // selectable in this same pass.
    EXPECT_EQ(selected, QList<int>{1});
    // The previous refresh gave M2 its hint, so this one finds it and lets the node be selected.
    SchemeRefresh::apply(scheme, plant(), {.readOnly = true});
    EXPECT_TRUE(scheme.nodes[1].selectable);
    SchemeRefresh::apply(scheme, plant(), {});
    EXPECT_TRUE(scheme.nodes[2].selectable);
}

// The three refreshes run on the same scheme, so each must also undo what the one before left,
// such as the picture once transparency is asked for.
TEST(SchemeRefreshTest, PhotosBecomeBackgroundsOnlyWhenAsked)
{
    Scheme scheme;
    scheme.nodes = {node(u"M1"_s), node(u"M2"_s)};
    SchemeRefresh::apply(scheme, plant(), {});
    EXPECT_TRUE(scheme.nodes[0].background.isEmpty());
    SchemeRefresh::apply(scheme, plant(), {.photos = true});
    EXPECT_EQ(scheme.nodes[0].background, jpeg());
    EXPECT_FALSE(scheme.nodes[1].brush.isValid()); // no photo: clear brush
    SchemeRefresh::apply(scheme, plant(), {.photos = true, .transparent = true});
    EXPECT_TRUE(scheme.nodes[0].background.isEmpty());
    // Transparent nodes show their state by the pen alone: its width is 6 instead of 3, and the
    // font is black instead of the white used on a stopped machine.
    EXPECT_EQ(scheme.nodes[0].pen, (Pen{SchemeRefresh::red, 6}));
    EXPECT_EQ(scheme.nodes[0].font.color, QColor(Qt::black));
}

TEST(SchemeRefreshTest, APhotoThatIsNoJpegLeavesTheNodeWithoutPicture)
{
    Scheme scheme;
    scheme.nodes = {node(u"M"_s)};
    // An earlier valid picture is set first, so the empty result shows that a bad photo removes it
    // and does not merely fail to replace it.
    scheme.nodes[0].background = jpeg();
    // This lookup ignores the text and answers with the same machine for any node.
    const MachineLookup broken = [](const QString &) {
        return std::optional<MachineState>(MachineState{u"M"_s, {}, false, "not a picture"});
    };
    SchemeRefresh::apply(scheme, broken, {.photos = true});
    EXPECT_TRUE(scheme.nodes[0].background.isEmpty());
}

// The hidden tick is the last of each round, so over 14 ticks the node vanishes at the 7th and the
// 14th. No refresh runs here: the red pen given to the node is enough to make it blink, and a lime
// one stays visible throughout.
TEST(SchemeBlinkTest, ARedNodeIsHiddenExactlyOneTickInSeven)
{
    Scheme scheme;
    scheme.nodes = {node(u"M1"_s, SchemeRefresh::red), node(u"M2"_s, SchemeRefresh::lime)};
    SchemeBlink blink;
    QString seen;
    for (int i = 0; i < 2 * SchemeBlink::ticks; ++i) {
        blink.tick(scheme, false);
        seen += scheme.nodes[0].visible ? u'+' : u'-';
        EXPECT_TRUE(scheme.nodes[1].visible);
    }
    EXPECT_EQ(seen, u"++++++-++++++-"_s);
}

TEST(SchemeBlinkTest, APausedBlinkNeitherHidesNorAdvances)
{
    Scheme scheme;
    scheme.nodes = {node(u"M1"_s, SchemeRefresh::red)};
    SchemeBlink blink;
    // Stops one tick short of the hidden one, where a pause that still advanced would show at
    // once.
    for (int i = 0; i < SchemeBlink::ticks - 1; ++i)
        blink.tick(scheme, false);
    EXPECT_EQ(blink.phase(), SchemeBlink::ticks - 1);
    EXPECT_FALSE(blink.tick(scheme, true));
    EXPECT_TRUE(scheme.nodes[0].visible);
    EXPECT_EQ(blink.phase(), SchemeBlink::ticks - 1);
    // The round resumes where it was paused, so this first unpaused tick is the one that hides the
    // node.
    EXPECT_TRUE(blink.tick(scheme, false));
    EXPECT_FALSE(scheme.nodes[0].visible);
}

// Node 0 is the template. M1 and M3 are already drawn and get no copy; the others are appended in
// the order of the names.
TEST(NodesPerMachineTest, CopiesSkipDrawnMachinesAndStepBy15)
{
    Scheme scheme;
    scheme.nodes = {node(u"M1"_s, SchemeRefresh::red), node(u"M3"_s)};
    scheme.nodes[0].background = jpeg();
    const int added =
        NodesPerMachine::add(scheme, 0, {u"M1"_s, u"M2"_s, u"M3"_s, u"M4"_s}, Qt::blue);
    ASSERT_EQ(added, 2);
    ASSERT_EQ(scheme.nodes.size(), 4);
    const Node &m2 = scheme.nodes[2];
    const Node &m4 = scheme.nodes[3];
    EXPECT_EQ(m2.text, u"M2"_s);
    EXPECT_EQ(m2.rect, QRectF(25, 35, 100, 50));
    EXPECT_EQ(m4.text, u"M4"_s);
    // The offset counts copies made, not names passed: M4 is the second copy, so it lies 2 x 15
    // from the template's 10, 20, and the skipped M3 leaves no gap.
    EXPECT_EQ(m4.rect, QRectF(40, 50, 100, 50));
    // A copy takes over the template's size but not its photo, which belongs to another machine,
    // nor its state colour: the pen gets the colour passed in.
    EXPECT_TRUE(m2.background.isEmpty());
    EXPECT_EQ(m2.pen.color, QColor(Qt::blue));
    EXPECT_FALSE(m2.brush.isValid());
}

// Values outside the range are pulled to the nearest bound, 5 or 36863, and those inside pass
// unchanged.
TEST(SchemeZoomTest, StopsAtItsBounds)
{
    EXPECT_EQ(zoom::clamp(0), 5);
    EXPECT_EQ(zoom::clamp(100), 100);
    EXPECT_EQ(zoom::clamp(40000), 36863);
}

// The comparison covers the whole scheme. A new saved property should get a value other than its
// default here, because one left at its default could compare equal without ever being written.
TEST(SchemeFileTest, ASavedSchemeReadsBackWhole)
{
    QTemporaryDir dir;
    Scheme scheme;
    scheme.gridSize = 16;
    scheme.background = Qt::yellow;
    Node a = node(u"M1"_s, SchemeRefresh::red);
    a.shape = Shape::Hexagon;
    a.font = {u"Sans"_s, 12, true, true, false, Qt::white};
    a.background = jpeg();
    a.backgroundMargins = {0, 20, 0, 0};
    a.alignment = Qt::AlignLeft | Qt::AlignTop;
    a.brush = QColor();
    Node b = node(u"deco"_s);
    b.shape = Shape::Ellipse;
    Link link;
    // Link ends are indexes into the node list, so 0 and 1 fit only while a comes before b in the
    // list filled below.
    link.from = 0;
    link.to = 1;
    link.points = {{1, 2}, {3, 4}, {5, 6}};
    link.beginArrow = Arrow::Open;
    // Every property the dialogs set travels in the file.
    scheme.markerColor = Qt::red;
    scheme.gridColor = Qt::green;
    scheme.snapToGrid = true;
    a.fill = FillStyle::Cross;
    a.pen.style = LineStyle::DashDot;
    a.movable = false;
    a.showBackground = false;
    b.linkable = false;
    b.resizable = false;
    b.showCaption = false;
    link.endArrow = Arrow::Diamond;
    link.beginSize = 7;
    link.textPosition = 30;
    link.textSpacing = -12;
    link.arrowColor = Qt::cyan;
    link.fixedBreakPoints = true;
    link.fixedAnchorEnd = true;
    // The lists take copies, so all changes to a, b and link have to come before this point.
    scheme.nodes = {a, b};
    scheme.links = {link};
    const QString path = dir.filePath(u"QVX.sgp"_s);
    ASSERT_TRUE(SchemeFile::write(scheme, path));
    const std::optional<Scheme> back = SchemeFile::read(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, scheme);
}

// Text that does not parse or carries an unknown version is refused as a whole, whereas single bad
// values in a readable scheme are replaced. The error text is optional for the caller.
TEST(SchemeFileTest, RefusesWhatIsNoSchemeAndLeavesLinksToMissingNodesFree)
{
    QString error;
    EXPECT_FALSE(SchemeFile::fromJson("not json", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(SchemeFile::fromJson(R"({"version":99})"));
    const std::optional<Scheme> scheme = SchemeFile::fromJson(
        R"({"version":1,"gridSize":1000,"nodes":[{"shape":42}],"links":[{"from":7,"to":0}]})");
    ASSERT_TRUE(scheme);
    // The grid size of 1000 is cut to the upper bound of 128, and the unknown shape 42 falls back
    // to a rectangle.
    EXPECT_EQ(scheme->gridSize, 128);
    EXPECT_EQ(scheme->nodes[0].shape, Shape::Rectangle);
    // With one node, index 7 points nowhere and becomes -1, a free end. The link itself is kept,
    // and so is its valid other end.
    EXPECT_EQ(scheme->links[0].from, -1);
    EXPECT_EQ(scheme->links[0].to, 0);
}

// The pictures are taken out of the text before it is parsed: however the
// text is laid out, each node gets its own picture and nothing else changes.
TEST(SchemeFileTest, PicturesReadBackFromAnyLayoutOfTheText)
{
    const QByteArray one = QByteArray("first").toBase64();
    // The three question marks encode to "Pz8/", which gives the slash that the escaped case below
    // needs.
    const QByteArray two = QByteArray("second???").toBase64(); // ends in a slash
    struct Case
    {
        const char *what;
        QByteArray text;
        QList<QByteArray> pictures;
        QString firstText;
    };
    // The traps are a scheme background that is a colour, line breaks between key and value, an
    // escaped slash, the word background inside a text or a font, and a list entry that is no
    // object. That last entry still counts as a node, so the picture after it must land at index
    // 1.
    const Case cases[] = {
        {"compact",
         R"({"version":1,"background":"#ff000000","nodes":[{"background":")" + one
             + R"(","text":"A"},{"text":"B","background":")" + two + R"("}]})",
         {"first", "second???"},
         u"A"_s},
        {"spaced over lines",
         "{ \"version\" : 1 ,\n \"nodes\" : [ { \"text\" : \"A\" , \"background\" :\r\n \"" + one
             + "\" } , { } ] }",
         {"first", {}},
         u"A"_s},
        {"an escaped slash is left to the parser",
         R"({"version":1,"nodes":[{"background":")" + QByteArray(two).replace('/', "\\/")
             + R"("}]})",
         {"second???"},
         QString()},
        {"a background outside a node stays text",
         R"({"version":1,"nodes":[{"text":"{\"background\":\"x\"}","font":{"background":"AAAA"}}]})",
         {{}},
         u"{\"background\":\"x\"}"_s},
        {"a picture in a node after one that is no object",
         R"({"version":1,"nodes":[7,{"background":")" + one + R"("}]})",
         {{}, "first"},
         QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Scheme> scheme = SchemeFile::fromJson(c.text);
        ASSERT_TRUE(scheme);
        // Sizes are compared before the loop indexes both lists. An empty entry in the expected
        // pictures stands for a node without one.
        ASSERT_EQ(scheme->nodes.size(), c.pictures.size());
        for (qsizetype i = 0; i < c.pictures.size(); ++i)
            EXPECT_EQ(scheme->nodes[i].background, c.pictures[i]) << i;
        EXPECT_EQ(scheme->nodes[0].text, c.firstText);
    }
    // The node is closed but the list and the outer object are not, so taking out the picture must
    // not make broken text acceptable.
    EXPECT_FALSE(SchemeFile::fromJson(R"({"version":1,"nodes":[{"background":"AAAA"})"))
        << "cut short";
}

TEST(SchemeFileTest, AFileAboveTheLimitIsNotRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"QVX.sgp"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Resizing gives the file its length without building the content in memory; one byte above
    // the limit is the smallest size to be refused.
    ASSERT_TRUE(file.resize(SchemeFile::maxBytes + 1));
    file.close();
    QString error;
    EXPECT_FALSE(SchemeFile::read(path, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace

namespace {

TEST(SchemeArrangeTest, AlignsAndSizesTheSelectedNodesOnly)
{
    using machines::schemes::Align;
    using machines::schemes::Resize;
    // Each row uses either alignment or resizing and leaves the other at NoChange, so the order of
    // the two calls below does not affect the results.
    struct Case
    {
        const char *name;
        Align horizontal;
        Align vertical;
        Resize width;
        Resize height;
        QList<QRectF> after;
    };
    // Three selected nodes and one left out (the last).
    const QList<QRectF> before{{0, 0, 20, 10}, {50, 40, 40, 30}, {100, 10, 10, 10}, {7, 7, 7, 7}};
    // Ends align to the outermost edge of the selection: the right sides meet at 100 + 10 = 110,
    // so the first node moves to 110 - 20 = 90. Centres follow the first selected node instead:
    // its middle is 10, 5, which puts the 40 x 30 node at -10, -10. Resizing keeps the top left
    // corner.
    const QList<Case> cases{
        {"left sides",
         Align::Starts,
         Align::NoChange,
         Resize::NoChange,
         Resize::NoChange,
         {{0, 0, 20, 10}, {0, 40, 40, 30}, {0, 10, 10, 10}}},
        {"right sides",
         Align::Ends,
         Align::NoChange,
         Resize::NoChange,
         Resize::NoChange,
         {{90, 0, 20, 10}, {70, 40, 40, 30}, {100, 10, 10, 10}}},
        {"centres on the first",
         Align::Centers,
         Align::Centers,
         Resize::NoChange,
         Resize::NoChange,
         {{0, 0, 20, 10}, {-10, -10, 40, 30}, {5, 0, 10, 10}}},
        {"bottoms",
         Align::NoChange,
         Align::Ends,
         Resize::NoChange,
         Resize::NoChange,
         {{0, 60, 20, 10}, {50, 40, 40, 30}, {100, 60, 10, 10}}},
        // Lengths 20 + 40 + 10 over a span of 110: two gaps of 20.
        {"space equally",
         Align::SpaceEqually,
         Align::NoChange,
         Resize::NoChange,
         Resize::NoChange,
         {{0, 0, 20, 10}, {40, 40, 40, 30}, {100, 10, 10, 10}}},
        {"smallest width, largest height",
         Align::NoChange,
         Align::NoChange,
         Resize::Smallest,
         Resize::Largest,
         {{0, 0, 10, 30}, {50, 40, 10, 30}, {100, 10, 10, 30}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Scheme scheme;
        for (const QRectF &rect : before) {
            Node node;
            node.rect = rect;
            scheme.nodes.append(node);
        }
        align(scheme, {0, 1, 2}, c.horizontal, c.vertical);
        machines::schemes::resize(scheme, {0, 1, 2}, c.width, c.height);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(scheme.nodes[i].rect, c.after[i]) << i;
        // The fourth node is not in the selection and must neither move nor influence the edges
        // and sizes taken as the measure.
        EXPECT_EQ(scheme.nodes[3].rect, before[3]);
    }
}

// Restacking reorders the node list, so link ends must be renumbered with it. The returned indexes
// tell where the selected nodes ended up, which keeps a selection usable afterwards.
TEST(SchemeArrangeTest, RestackingKeepsTheLinksOnTheirNodes)
{
    Scheme scheme;
    for (const QString &text : {u"A"_s, u"B"_s, u"C"_s}) {
        Node node;
        node.text = text;
        scheme.nodes.append(node);
    }
    Link link;
    link.from = 0;
    link.to = 2;
    scheme.links = {link};
    // Moving A to the end turns A B C into B C A, so the link from 0 to 2 becomes one from 2 to 1.
    EXPECT_EQ(machines::schemes::restack(scheme, {0}, true), QList<int>{2});
    EXPECT_EQ(scheme.nodes[2].text, u"A"_s);
    EXPECT_EQ(scheme.nodes[scheme.links[0].from].text, u"A"_s);
    EXPECT_EQ(scheme.nodes[scheme.links[0].to].text, u"C"_s);
    // C now sits at index 1; moving it to the front gives C B A and the link's end becomes 0.
    EXPECT_EQ(machines::schemes::restack(scheme, {1}, false), QList<int>{0});
    EXPECT_EQ(scheme.nodes[0].text, u"C"_s);
    EXPECT_EQ(scheme.nodes[scheme.links[0].to].text, u"C"_s);
}

// Both bounds are inclusive, and the sizes just outside them are rejected. The check only answers
// yes or no, unlike reading a file, which cuts a size that is too large.
TEST(GridSizeTest, TakesFourTo128)
{
    for (const auto &[size, valid] : {std::pair{3, false}, {4, true}, {128, true}, {129, false}})
        EXPECT_EQ(GridSize::valid(size), valid) << size;
}

} // namespace
