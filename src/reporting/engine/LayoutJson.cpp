/*
 * Stores a report layout as compact JSON and reads it back. write() and read() are the entry
 * points; beneath them layout, band, element and subreport each have a pair of functions, one for
 * each direction, and a subreport leads back to a whole layout. Many default values are left out,
 * and reading puts the default in for a missing key, so the two functions of a pair have to change
 * together. read() is strict about the outer document alone; inside it, odd or missing values
 * become defaults instead of errors.
 */
#include "reporting/engine/LayoutJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace reporting {

namespace {

using namespace Qt::StringLiterals;

// Gives a null string for a value not in the table, which valueOf then reads back as its fallback;
// a new enum value therefore needs an entry in its table.
template<typename E, size_t N>
QString nameOf(E value, const std::array<std::pair<E, QLatin1StringView>, N> &names)
{
    for (const auto &[v, n] : names)
        if (v == value)
            return QString(n);
    return {};
}

// The match is exact and case-sensitive: "checkbox" is not "checkBox" and yields the fallback.
template<typename E, size_t N>
E valueOf(const QString &name, const std::array<std::pair<E, QLatin1StringView>, N> &names,
          E fallback)
{
    for (const auto &[v, n] : names)
        if (name == n)
            return v;
    return fallback;
}

// These names are what stored layouts contain: after renaming one, elements stored under the old
// name would load as labels.
constexpr std::array kinds{
    std::pair{ElementKind::Label, "label"_L1},
    std::pair{ElementKind::Field, "field"_L1},
    std::pair{ElementKind::Memo, "memo"_L1},
    std::pair{ElementKind::Image, "image"_L1},
    std::pair{ElementKind::CheckBox, "checkBox"_L1},
    std::pair{ElementKind::Line, "line"_L1},
    std::pair{ElementKind::Variable, "variable"_L1},
    std::pair{ElementKind::Aggregate, "aggregate"_L1},
    std::pair{ElementKind::QrCode, "qrCode"_L1},
};
constexpr std::array variables{
    std::pair{VariableKind::PageNumber, "pageNumber"_L1},
    std::pair{VariableKind::PageCount, "pageCount"_L1},
    std::pair{VariableKind::PageNumberOfCount, "pageNumberOfCount"_L1},
    std::pair{VariableKind::PrintDate, "printDate"_L1},
    std::pair{VariableKind::PrintDateTime, "printDateTime"_L1},
    std::pair{VariableKind::Callback, "callback"_L1},
};
constexpr std::array aggregates{
    std::pair{AggregateKind::Sum, "sum"_L1},
    std::pair{AggregateKind::Count, "count"_L1},
    std::pair{AggregateKind::Max, "max"_L1},
    std::pair{AggregateKind::Average, "average"_L1},
};

QJsonArray rectToJson(const QRectF &r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

// Array entries past the end read as 0, so a missing rect gives an empty one at the origin and [5,
// 10] gives x 5, y 10 without size.
QRectF rectFromJson(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    return QRectF(a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble(), a.at(3).toDouble());
}

// Declared ahead because the calls form a ring: layout, band, subreport, layout.
QJsonObject layoutToJson(const ReportLayout &layout);
ReportLayout layoutFromJson(const QJsonObject &o);

QJsonObject elementToJson(const ReportElement &e)
{
    const ReportElement d;
    QJsonObject o{{u"kind"_s, nameOf(e.kind, kinds)}, {u"rect"_s, rectToJson(e.rect)}};
    if (!e.name.isEmpty())
        o.insert(u"name"_s, e.name);
    if (!e.text.isEmpty())
        o.insert(u"text"_s, e.text);
    if (!e.field.isEmpty())
        o.insert(u"field"_s, e.field);
    if (!e.displayFormat.isEmpty())
        o.insert(u"format"_s, e.displayFormat);
    // The font is written whole, so a stored layout keeps its look if the defaults of FontSpec
    // change.
    o.insert(u"font"_s,
             QJsonObject{{u"family"_s, e.font.family},
                         {u"size"_s, e.font.pointSize},
                         {u"bold"_s, e.font.bold},
                         {u"italic"_s, e.font.italic},
                         {u"underline"_s, e.font.underline},
                         {u"strikeOut"_s, e.font.strikeOut}});
    // The Qt flags as a number: right and vertically centred is 2 + 128 = 130.
    o.insert(u"align"_s, int(e.alignment));
    // name() gives #rrggbb, so a colour's alpha is not stored.
    o.insert(u"color"_s, e.color.name());
    // An invalid background means no fill in ElementPainter, so it gets no key instead of a
    // colour.
    if (e.background.isValid())
        o.insert(u"background"_s, e.background.name());
    if (!e.visible)
        o.insert(u"visible"_s, false);
    // Settings of one kind are written for that kind only; on other kinds they are dropped and
    // read back as defaults.
    if (e.kind == ElementKind::Line)
        o.insert(u"lineWidth"_s, e.lineWidth);
    if (e.kind == ElementKind::Variable)
        o.insert(u"variable"_s, nameOf(e.variable, variables));
    if (e.kind == ElementKind::Aggregate) {
        o.insert(u"aggregate"_s, nameOf(e.aggregate, aggregates));
        if (!e.resetGroup.isEmpty())
            o.insert(u"resetGroup"_s, e.resetGroup);
    }
    return o;
}

ReportElement elementFromJson(const QJsonObject &o)
{
    ReportElement e;
    e.kind = valueOf(o.value(u"kind"_s).toString(), kinds, ElementKind::Label);
    e.name = o.value(u"name"_s).toString();
    e.rect = rectFromJson(o.value(u"rect"_s));
    e.text = o.value(u"text"_s).toString();
    e.field = o.value(u"field"_s).toString();
    e.displayFormat = o.value(u"format"_s).toString();
    const QJsonObject f = o.value(u"font"_s).toObject();
    // An absent family or size keeps the value the new element already has, while absent style
    // flags become false.
    e.font.family = f.value(u"family"_s).toString(e.font.family);
    e.font.pointSize = f.value(u"size"_s).toDouble(e.font.pointSize);
    e.font.bold = f.value(u"bold"_s).toBool();
    e.font.italic = f.value(u"italic"_s).toBool();
    e.font.underline = f.value(u"underline"_s).toBool();
    e.font.strikeOut = f.value(u"strikeOut"_s).toBool();
    e.alignment = Qt::Alignment(o.value(u"align"_s).toInt(int(e.alignment)));
    e.color = QColor(o.value(u"color"_s).toString(u"#000000"_s));
    if (o.contains(u"background"_s))
        e.background = QColor(o.value(u"background"_s).toString());
    e.visible = o.value(u"visible"_s).toBool(true);
    e.lineWidth = o.value(u"lineWidth"_s).toDouble(e.lineWidth);
    // Elements of other kinds carry no such key and get the fallbacks here and below.
    e.variable = valueOf(o.value(u"variable"_s).toString(), variables, VariableKind::PageNumber);
    e.aggregate = valueOf(o.value(u"aggregate"_s).toString(), aggregates, AggregateKind::Sum);
    e.resetGroup = o.value(u"resetGroup"_s).toString();
    return e;
}

QJsonObject subreportToJson(const SubreportSpec &sub)
{
    QJsonObject s{{u"source"_s, sub.source},
                  {u"masterFields"_s, sub.masterFields},
                  {u"detailFields"_s, sub.detailFields}};
    if (sub.printWhenEmpty)
        s.insert(u"printWhenEmpty"_s, true);
    // This goes down into the nested layout, so a layout must not contain itself through its
    // subreports: the recursion would not end.
    if (sub.layout)
        s.insert(u"layout"_s, layoutToJson(*sub.layout));
    return s;
}

std::shared_ptr<SubreportSpec> subreportFromJson(const QJsonObject &s)
{
    auto sub = std::make_shared<SubreportSpec>();
    sub->source = s.value(u"source"_s).toString();
    sub->masterFields = s.value(u"masterFields"_s).toString();
    sub->detailFields = s.value(u"detailFields"_s).toString();
    sub->printWhenEmpty = s.value(u"printWhenEmpty"_s).toBool();
    if (s.contains(u"layout"_s))
        sub->layout =
            std::make_shared<ReportLayout>(layoutFromJson(s.value(u"layout"_s).toObject()));
    return sub;
}

QJsonObject bandToJson(const ReportBand &b)
{
    QJsonArray elements;
    for (const ReportElement &e : b.elements)
        elements.append(elementToJson(e));
    QJsonObject o{{u"name"_s, b.name}, {u"height"_s, b.height}, {u"elements"_s, elements}};
    if (!b.visible)
        o.insert(u"visible"_s, false);
    QJsonArray subreports;
    // Null entries are dropped, so later subreports can move up a place: of {a, null, b}, b is
    // read back as the second.
    for (const auto &sub : b.subreports)
        if (sub)
            subreports.append(subreportToJson(*sub));
    if (!subreports.isEmpty())
        o.insert(u"subreports"_s, subreports);
    return o;
}

ReportBand bandFromJson(const QJsonObject &o)
{
    ReportBand b;
    b.name = o.value(u"name"_s).toString();
    b.height = o.value(u"height"_s).toDouble();
    // Bands are visible unless stored otherwise, matching bandToJson, which writes the key only
    // when false.
    b.visible = o.value(u"visible"_s).toBool(true);
    for (const QJsonValue &e : o.value(u"elements"_s).toArray())
        b.elements.push_back(elementFromJson(e.toObject()));
    for (const QJsonValue &sub : o.value(u"subreports"_s).toArray())
        b.subreports.push_back(subreportFromJson(sub.toObject()));
    // Layouts stored before a band could hold several.
    if (o.contains(u"subreport"_s))
        b.subreports.push_back(subreportFromJson(o.value(u"subreport"_s).toObject()));
    return b;
}

QJsonObject layoutToJson(const ReportLayout &l)
{
    QJsonArray groups;
    for (const ReportGroup &g : l.groups)
        groups.append(QJsonObject{{u"name"_s, g.name},
                                  {u"field"_s, g.field},
                                  {u"newPage"_s, g.newPage},
                                  {u"keepTogether"_s, g.keepTogether},
                                  {u"restartPageNumbers"_s, g.restartPageNumbers},
                                  {u"header"_s, bandToJson(g.header)},
                                  {u"footer"_s, bandToJson(g.footer)}});
    // read() looks for this format mark in the outermost object. Nested subreport layouts carry it
    // too, as they are written by the same function, but there it is not checked.
    return QJsonObject{
        {u"format"_s, u"velmaris-report"_s},
        {u"version"_s, 1},
        {u"name"_s, l.name},
        {u"caption"_s, l.caption},
        {u"orientation"_s,
         l.page.orientation == QPageLayout::Landscape ? u"landscape"_s : u"portrait"_s},
        {u"margins"_s,
         QJsonArray{l.page.marginLeft, l.page.marginTop, l.page.marginRight, l.page.marginBottom}},
        {u"title"_s, bandToJson(l.title)},
        {u"pageHeader"_s, bandToJson(l.pageHeader)},
        {u"groups"_s, groups},
        {u"detail"_s, bandToJson(l.detail)},
        {u"summary"_s, bandToJson(l.summary)},
        {u"pageFooter"_s, bandToJson(l.pageFooter)},
    };
}

ReportLayout layoutFromJson(const QJsonObject &o)
{
    ReportLayout l;
    l.name = o.value(u"name"_s).toString();
    l.caption = o.value(u"caption"_s).toString();
    // Any other text, or none, means portrait.
    l.page.orientation = o.value(u"orientation"_s).toString() == u"landscape"_s
        ? QPageLayout::Landscape
        : QPageLayout::Portrait;
    const QJsonArray m = o.value(u"margins"_s).toArray();
    // Margins count as a set in the order left, top, right, bottom: with three or five numbers the
    // page's defaults stay.
    if (m.size() == 4) {
        l.page.marginLeft = m.at(0).toDouble();
        l.page.marginTop = m.at(1).toDouble();
        l.page.marginRight = m.at(2).toDouble();
        l.page.marginBottom = m.at(3).toDouble();
    }
    // A missing band comes from an empty object: height 0, visible, without elements.
    l.title = bandFromJson(o.value(u"title"_s).toObject());
    l.pageHeader = bandFromJson(o.value(u"pageHeader"_s).toObject());
    for (const QJsonValue &v : o.value(u"groups"_s).toArray()) {
        const QJsonObject g = v.toObject();
        ReportGroup group;
        group.name = g.value(u"name"_s).toString();
        group.field = g.value(u"field"_s).toString();
        group.newPage = g.value(u"newPage"_s).toBool();
        group.keepTogether = g.value(u"keepTogether"_s).toBool();
        group.restartPageNumbers = g.value(u"restartPageNumbers"_s).toBool();
        group.header = bandFromJson(g.value(u"header"_s).toObject());
        group.footer = bandFromJson(g.value(u"footer"_s).toObject());
        l.groups.push_back(std::move(group));
    }
    l.detail = bandFromJson(o.value(u"detail"_s).toObject());
    l.summary = bandFromJson(o.value(u"summary"_s).toObject());
    l.pageFooter = bandFromJson(o.value(u"pageFooter"_s).toObject());
    return l;
}

} // namespace

QByteArray LayoutJson::write(const ReportLayout &layout)
{
    return QJsonDocument(layoutToJson(layout)).toJson(QJsonDocument::Compact);
}

std::optional<ReportLayout> LayoutJson::read(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // Text that does not parse leaves doc null; valid JSON such as [1] fails on isObject(), and an
    // object of another format on its mark.
    if (doc.isNull() || !doc.isObject()
        || doc.object().value(u"format"_s).toString() != u"velmaris-report"_s) {
        // The parser's message serves for bad JSON, a fixed text for the rest; on success *error
        // is not touched, so callers go by the returned optional.
        if (error)
            *error = doc.isNull() ? parseError.errorString() : u"not a report layout"_s;
        return std::nullopt;
    }
    return layoutFromJson(doc.object());
}

} // namespace reporting
