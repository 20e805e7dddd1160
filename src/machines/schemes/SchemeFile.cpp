/*
 * Turns a scheme into compact JSON and back, and moves that JSON to and from disk. Each JSON
 * writer has a reader using the same keys, and the readers repair rather than refuse: a missing or
 * unusable value falls back to a default and most numbers are clamped. Only an unreadable or
 * oversized file, broken JSON or a wrong version makes a load fail. On loading, pictures are taken
 * out of the raw text first and handed to their nodes by position once the rest is parsed. Nodes
 * are read before links, because a link end is checked against the node count.
 */
#include "machines/schemes/SchemeFile.h"

#include "machines/schemes/PictureSpans.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace machines::schemes {

int zoom::clamp(int percent)
{
    return std::clamp(percent, minimum, maximum);
}

namespace {

// Written by toJson and demanded unchanged by fromJson, so raising it makes the files already
// saved unreadable unless the check there is widened.
constexpr int formatVersion = 1;

// An invalid colour, which stands for a clear brush, is stored as an empty string, and colorOf
// turns that back into an invalid colour. The ARGB form keeps the alpha.
QString colorText(const QColor &color)
{
    return color.isValid() ? color.name(QColor::HexArgb) : QString();
}

// Tells a missing colour from a clear one: a value that is no string gives the fallback, an empty
// string an invalid colour. Text that names no colour also ends up invalid, not as the fallback.
QColor colorOf(const QJsonValue &value, const QColor &fallback)
{
    if (!value.isString())
        return fallback;
    const QString text = value.toString();
    return text.isEmpty() ? QColor() : QColor::fromString(text);
}

// An enum value read back only when it is one of the enum's.
template<typename Enum>
Enum enumOf(const QJsonValue &value, Enum fallback, Enum last)
{
    // Works only for enums counted from 0 without gaps. With FillStyle, whose last value is 7, a
    // stored 8 gives the fallback, as does a value that is no whole number. Files hold the bare
    // numbers, so reordering an enum changes what saved drawings show.
    const int number = value.toInt(int(fallback));
    return number >= 0 && number <= int(last) ? Enum(number) : fallback;
}

QJsonObject penJson(const Pen &pen)
{
    return {
        {u"color"_s, colorText(pen.color)}, {u"width"_s, pen.width}, {u"style"_s, int(pen.style)}};
}

Pen penOf(const QJsonObject &object)
{
    Pen pen;
    pen.color = colorOf(object[u"color"_s], pen.color);
    // A missing width keeps the default of 1, while one outside the range moves to the nearest
    // limit: 200 becomes 64.
    pen.width = std::clamp(object[u"width"_s].toInt(pen.width), 0, 64);
    pen.style = enumOf(object[u"style"_s], LineStyle::Solid, LineStyle::InsideFrame);
    return pen;
}

QJsonObject fontJson(const Font &font)
{
    return {{u"family"_s, font.family},       {u"size"_s, font.size},
            {u"bold"_s, font.bold},           {u"italic"_s, font.italic},
            {u"underline"_s, font.underline}, {u"color"_s, colorText(font.color)}};
}

Font fontOf(const QJsonObject &object)
{
    Font font;
    font.family = object[u"family"_s].toString();
    // The same limits as for a size typed into the format toolbar (SchemeFormat::takeSize).
    font.size = std::clamp(object[u"size"_s].toInt(font.size), 1, 500);
    font.bold = object[u"bold"_s].toBool();
    font.italic = object[u"italic"_s].toBool();
    font.underline = object[u"underline"_s].toBool();
    font.color = colorOf(object[u"color"_s], font.color);
    return font;
}

QJsonArray rectJson(const QRectF &rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QRectF rectOf(const QJsonArray &array)
{
    // An array of any other length, a missing one included, gives a null rectangle; an entry that
    // is no number counts as 0.
    if (array.size() != 4)
        return {};
    return {array[0].toDouble(), array[1].toDouble(), array[2].toDouble(), array[3].toDouble()};
}

// The keys must match those in nodeOf: a key renamed on one side only is not reported, the value
// just reads back as its default.
QJsonObject nodeJson(const Node &node)
{
    const Margins &m = node.backgroundMargins;
    return {{u"shape"_s, int(node.shape)},
            {u"rect"_s, rectJson(node.rect)},
            {u"text"_s, node.text},
            {u"hint"_s, node.hint},
            {u"pen"_s, penJson(node.pen)},
            {u"brush"_s, colorText(node.brush)},
            {u"fill"_s, int(node.fill)},
            {u"font"_s, fontJson(node.font)},
            {u"alignment"_s, int(node.alignment)},
            {u"margin"_s, node.margin},
            {u"background"_s, QString::fromLatin1(node.background.toBase64())},
            {u"backgroundMargins"_s, QJsonArray{m.left, m.top, m.right, m.bottom}},
            {u"visible"_s, node.visible},
            {u"selectable"_s, node.selectable},
            {u"linkable"_s, node.linkable},
            {u"showCaption"_s, node.showCaption},
            {u"movable"_s, node.movable},
            {u"resizable"_s, node.resizable},
            {u"showBackground"_s, node.showBackground}};
}

Node nodeOf(const QJsonObject &object)
{
    Node node;
    // A missing shape reads as 0, the rectangle; a number past the hexagon leaves the node's
    // default, which is the rectangle too.
    const int shape = object[u"shape"_s].toInt();
    if (shape >= int(Shape::Rectangle) && shape <= int(Shape::Hexagon))
        node.shape = Shape(shape);
    node.rect = rectOf(object[u"rect"_s].toArray());
    node.text = object[u"text"_s].toString();
    node.hint = object[u"hint"_s].toString();
    node.pen = penOf(object[u"pen"_s].toObject());
    node.brush = colorOf(object[u"brush"_s], node.brush);
    node.fill = enumOf(object[u"fill"_s], FillStyle::Solid, FillStyle::DiagonalCross);
    node.font = fontOf(object[u"font"_s].toObject());
    node.alignment = Qt::Alignment(object[u"alignment"_s].toInt(int(Qt::AlignCenter)));
    node.margin = std::clamp(object[u"margin"_s].toInt(node.margin), 0, 1000);
    // Usually empty here, as fromJson has cut the picture out of the text and sets it afterwards.
    // It is decoded at this point when the pictures could not be located beforehand.
    node.background = QByteArray::fromBase64(object[u"background"_s].toString().toLatin1());
    const QJsonArray m = object[u"backgroundMargins"_s].toArray();
    if (m.size() == 4)
        node.backgroundMargins = {m[0].toInt(), m[1].toInt(), m[2].toInt(), m[3].toInt()};
    // A missing flag counts as on, in line with the defaults of Node.
    node.visible = object[u"visible"_s].toBool(true);
    node.selectable = object[u"selectable"_s].toBool(true);
    node.linkable = object[u"linkable"_s].toBool(true);
    node.showCaption = object[u"showCaption"_s].toBool(true);
    node.movable = object[u"movable"_s].toBool(true);
    node.resizable = object[u"resizable"_s].toBool(true);
    node.showBackground = object[u"showBackground"_s].toBool(true);
    return node;
}

QJsonObject linkJson(const Link &link)
{
    QJsonArray points;
    for (const QPointF &point : link.points)
        points.append(QJsonArray{point.x(), point.y()});
    return {{u"from"_s, link.from},
            {u"to"_s, link.to},
            {u"points"_s, points},
            {u"text"_s, link.text},
            {u"pen"_s, penJson(link.pen)},
            {u"font"_s, fontJson(link.font)},
            {u"arrowColor"_s, colorText(link.arrowColor)},
            {u"beginArrow"_s, int(link.beginArrow)},
            {u"endArrow"_s, int(link.endArrow)},
            {u"beginSize"_s, link.beginSize},
            {u"endSize"_s, link.endSize},
            {u"textPosition"_s, link.textPosition},
            {u"textSpacing"_s, link.textSpacing},
            {u"selectable"_s, link.selectable},
            {u"linkable"_s, link.linkable},
            {u"showCaption"_s, link.showCaption},
            {u"fixedStart"_s, link.fixedStart},
            {u"fixedEnd"_s, link.fixedEnd},
            {u"fixedBreakPoints"_s, link.fixedBreakPoints},
            {u"fixedAnchorStart"_s, link.fixedAnchorStart},
            {u"fixedAnchorEnd"_s, link.fixedAnchorEnd}};
}

// Takes the number of nodes already read, which bounds the ends: with 3 nodes, 0 to 2 are kept and
// 3 becomes -1. Code that follows an end can then index the node list without checking the upper
// bound.
Link linkOf(const QJsonObject &object, qsizetype nodes)
{
    Link link;
    // An end naming no node of the file is a free end.
    auto end = [nodes](const QJsonValue &value) {
        const int index = value.toInt(-1);
        return index >= 0 && index < nodes ? index : -1;
    };
    link.from = end(object[u"from"_s]);
    link.to = end(object[u"to"_s]);
    for (const QJsonValue &value : object[u"points"_s].toArray()) {
        const QJsonArray point = value.toArray();
        // A point without exactly two coordinates is dropped, and the line joins its neighbours
        // directly.
        if (point.size() == 2)
            link.points.append({point[0].toDouble(), point[1].toDouble()});
    }
    link.text = object[u"text"_s].toString();
    link.pen = penOf(object[u"pen"_s].toObject());
    link.font = fontOf(object[u"font"_s].toObject());
    link.arrowColor = colorOf(object[u"arrowColor"_s], link.arrowColor);
    // The fallbacks differ because the defaults of Link do: no head at the start, a filled one at
    // the end.
    link.beginArrow = enumOf(object[u"beginArrow"_s], Arrow::None, Arrow::Diamond);
    link.endArrow = enumOf(object[u"endArrow"_s], Arrow::Filled, Arrow::Diamond);
    link.beginSize = std::clamp(object[u"beginSize"_s].toInt(link.beginSize), 1, 10);
    link.endSize = std::clamp(object[u"endSize"_s].toInt(link.endSize), 1, 10);
    // The range starts at -1, not 0, since -1 places the text at the middle segment.
    link.textPosition = std::clamp(object[u"textPosition"_s].toInt(link.textPosition), -1, 100);
    link.textSpacing = std::clamp(object[u"textSpacing"_s].toInt(link.textSpacing), -100, 100);
    link.selectable = object[u"selectable"_s].toBool(true);
    link.linkable = object[u"linkable"_s].toBool(true);
    link.showCaption = object[u"showCaption"_s].toBool(true);
    // Unlike the flags above, a missing fixed flag counts as off.
    link.fixedStart = object[u"fixedStart"_s].toBool();
    link.fixedEnd = object[u"fixedEnd"_s].toBool();
    link.fixedBreakPoints = object[u"fixedBreakPoints"_s].toBool();
    link.fixedAnchorStart = object[u"fixedAnchorStart"_s].toBool();
    link.fixedAnchorEnd = object[u"fixedAnchorEnd"_s].toBool();
    return link;
}

} // namespace

// Both arrays keep the order of the lists. The stored link ends are positions in the node array,
// and that order is also the stacking order.
QByteArray SchemeFile::toJson(const Scheme &scheme)
{
    QJsonArray nodes;
    for (const Node &node : scheme.nodes)
        nodes.append(nodeJson(node));
    QJsonArray links;
    for (const Link &link : scheme.links)
        links.append(linkJson(link));
    const QJsonObject root{{u"version"_s, formatVersion},
                           {u"background"_s, colorText(scheme.background)},
                           {u"markerColor"_s, colorText(scheme.markerColor)},
                           {u"gridColor"_s, colorText(scheme.gridColor)},
                           {u"gridSize"_s, scheme.gridSize},
                           {u"showGrid"_s, scheme.showGrid},
                           {u"snapToGrid"_s, scheme.snapToGrid},
                           {u"lockNodes"_s, scheme.lockNodes},
                           {u"lockLinks"_s, scheme.lockLinks},
                           {u"nodes"_s, nodes},
                           {u"links"_s, links}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Takes the bytes by value because it cuts them in place. A caller that moves its buffer in, as
// read does, avoids a second copy of the whole file.
std::optional<Scheme> SchemeFile::fromJson(QByteArray bytes, QString *error)
{
    // The pictures are most of a file: decoded from its bytes and cut out of
    // the text, they are never held as JSON strings, UTF-16 text and Latin-1
    // copies besides.
    PictureSpans pictures(bytes);
    // Decoded pictures by node position. They must be decoded before the text is moved below, as
    // the spans are offsets into the uncut bytes; fromRawData only wraps those bytes, while the
    // decoded result has its own memory.
    QHash<qsizetype, QByteArray> backgrounds;
    // When the walk fails the text stays whole, and nodeOf decodes the pictures from the parsed
    // strings instead.
    if (pictures.walk()) {
        for (const PictureSpans::Span &span : pictures.spans())
            backgrounds.insert(span.node,
                               QByteArray::fromBase64(QByteArray::fromRawData(
                                   bytes.constData() + span.begin, span.end - span.begin)));
        char *text = bytes.data();
        qsizetype kept = 0;
        qsizetype from = 0;
        // Closes the gaps in one pass: kept is the end of the text retained so far, from the start
        // of the text not yet handled. The spans must therefore come in ascending order without
        // overlapping. With 100 bytes and one span from 40 to 90, the first 40 bytes stay, the
        // last 10 move to 40 and the size becomes 50. The regions may overlap, hence memmove and
        // not memcpy.
        for (const PictureSpans::Span &span : pictures.spans()) {
            std::memmove(text + kept, text + from, size_t(span.begin - from));
            kept += span.begin - from;
            from = span.end;
        }
        std::memmove(text + kept, text + from, size_t(bytes.size() - from));
        bytes.resize(kept + bytes.size() - from);
        // Gives back the room the pictures took before the parser allocates its own.
        bytes.squeeze();
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    // The text is no longer needed once parsed, so it is released before the scheme is built.
    bytes.clear();
    const QJsonObject root = document.object();
    // A missing version reads as 0 and is refused like a wrong one.
    if (parse.error != QJsonParseError::NoError || !document.isObject()
        || root[u"version"_s].toInt() != formatVersion) {
        if (error)
            *error = tr("Soubor není schéma.");
        return std::nullopt;
    }
    // A fresh scheme supplies the fallback for most settings below.
    Scheme scheme;
    scheme.background = colorOf(root[u"background"_s], scheme.background);
    scheme.gridSize = std::clamp(root[u"gridSize"_s].toInt(scheme.gridSize), 4, 128);
    scheme.markerColor = colorOf(root[u"markerColor"_s], scheme.markerColor);
    scheme.gridColor = colorOf(root[u"gridColor"_s], scheme.gridColor);
    scheme.showGrid = root[u"showGrid"_s].toBool(true);
    scheme.snapToGrid = root[u"snapToGrid"_s].toBool();
    scheme.lockNodes = root[u"lockNodes"_s].toBool();
    scheme.lockLinks = root[u"lockLinks"_s].toBool();
    // An entry that is no object still adds a default node. Skipping it would shift the later
    // positions, and with them the link ends and the pictures.
    for (const QJsonValue &value : root[u"nodes"_s].toArray()) {
        scheme.nodes.append(nodeOf(value.toObject()));
        if (const auto picture = backgrounds.constFind(scheme.nodes.size() - 1);
            picture != backgrounds.constEnd())
            scheme.nodes.last().background = *picture;
    }
    // Must follow the nodes, whose final count decides which ends are valid.
    for (const QJsonValue &value : root[u"links"_s].toArray())
        scheme.links.append(linkOf(value.toObject(), scheme.nodes.size()));
    return scheme;
}

std::optional<Scheme> SchemeFile::read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("Soubor \"%1\" nelze otevřít.").arg(path);
        return std::nullopt;
    }
    // Read into a buffer of the file's size, no larger, and the file's
    // size checked first: what the reader holds is bounded by the limit.
    const qint64 size = file.size();
    // A file of exactly the limit is still accepted.
    if (size > maxBytes) {
        // The size is rounded up so that the message makes sense: one byte over 256 MB is reported
        // as 257, not 256.
        if (error)
            *error = tr("Soubor \"%1\" je příliš velký (%2 MB); schéma smí mít nejvýše %3 MB.")
                         .arg(path)
                         .arg((size + mebibyte - 1) / mebibyte)
                         .arg(maxBytes / mebibyte);
        return std::nullopt;
    }
    QByteArray bytes(size, Qt::Uninitialized);
    const qint64 read = file.read(bytes.data(), size);
    if (read < 0) {
        if (error)
            *error = tr("Soubor \"%1\" nelze otevřít.").arg(path);
        return std::nullopt;
    }
    // Fewer bytes may arrive than the size promised; the cut drops the uninitialized rest. An
    // empty file gets past this point and is refused by fromJson as no scheme.
    bytes.resize(read);
    return fromJson(std::move(bytes), error);
}

bool SchemeFile::write(const Scheme &scheme, const QString &path, QString *error)
{
    QSaveFile file(path);
    // The steps run in this order and stop at the first failure. The target file is replaced only
    // by commit, so a failed write must not reach it.
    if (!file.open(QIODevice::WriteOnly) || file.write(toJson(scheme)) < 0 || !file.commit()) {
        if (error)
            *error = tr("Soubor \"%1\" nelze uložit.").arg(path);
        return false;
    }
    return true;
}

} // namespace machines::schemes
