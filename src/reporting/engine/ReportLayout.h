#pragma once

#include <QColor>
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

namespace reporting {

// A report described as data: the page, the bands and their elements. Built-in
// layouts are written in code; stored ones are the same description as JSON.
// Positions and sizes are millimetres, from the band's top left corner.

struct FontSpec
{
    QString family = QStringLiteral("DejaVu Sans");
    double pointSize = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const FontSpec &) const = default;
};

enum class ElementKind {
    Label,     // fixed text
    Field,     // a field of the band's data, formatted by displayFormat
    Memo,      // text on several lines; grows its band when it needs more room
    Image,     // a picture stored in a blob field
    CheckBox,  // a crossed box for a true field
    Line,      // horizontal when wider than high, else vertical
    Variable,  // page number, page count, "x z y", print date or a callback's value
    Aggregate, // sum, count, maximum or average of a field
    QrCode,    // a QR code of a field's text (the text itself is not printed)
};

enum class VariableKind {
    PageNumber,
    PageCount,
    PageNumberOfCount,
    PrintDate,
    PrintDateTime,
    Callback
};
enum class AggregateKind { Sum, Count, Max, Average };

struct ReportElement
{
    ElementKind kind = ElementKind::Label;
    QString name;          // callbacks find the element by it
    QRectF rect;           // mm within the band
    QString text;          // Label, Memo without a field
    QString field;         // Field, Memo, Image, CheckBox, Aggregate, QrCode
    QString displayFormat; // Field, Variable, Aggregate
    FontSpec font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor color = Qt::black;
    QColor background; // invalid: transparent
    bool visible = true;
    double lineWidth = 0.2; // mm, Line
    VariableKind variable = VariableKind::PageNumber;
    AggregateKind aggregate = AggregateKind::Sum;
    QString resetGroup; // Aggregate: the group whose start restarts it; empty: the whole report

    bool operator==(const ReportElement &) const = default;
};

struct ReportLayout;

// A report printed under each print of its band, over the rows of a named data
// source whose detailFields hold the master's masterFields (";"-separated).
// Without link fields every row of the source prints (a source that follows
// its master by itself). Without rows it prints nothing, unless printWhenEmpty
// asks for its title and summary (a form whose tables show even when empty).
struct SubreportSpec
{
    QString source;
    QString masterFields;
    QString detailFields;
    std::shared_ptr<ReportLayout> layout; // its title, detail and summary bands
    bool printWhenEmpty = false;

    bool operator==(const SubreportSpec &other) const;
};

struct ReportBand
{
    QString name;
    double height = 0; // mm
    bool visible = true;
    std::vector<ReportElement> elements;
    // Printed after the band, in this order, linked to the band's row: on the
    // title, group headers and footers, detail and summary (page headers and
    // footers print none).
    std::vector<std::shared_ptr<SubreportSpec>> subreports;

    bool exists() const { return height > 0 || !elements.empty(); }
    ReportElement *element(const QString &name);
    const ReportElement *element(const QString &name) const;
    bool operator==(const ReportBand &other) const;
};

struct ReportGroup
{
    QString name;
    QString field;                   // a new group starts when its value changes
    bool newPage = false;            // each group starts on a new page
    bool keepTogether = false;       // a group that fits on a page is not split
    bool restartPageNumbers = false; // page numbers and count per group (with newPage)
    ReportBand header;
    ReportBand footer;

    bool operator==(const ReportGroup &) const = default;
};

struct PageSetup
{
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double marginLeft = 10; // mm
    double marginTop = 10;
    double marginRight = 10;
    double marginBottom = 10;

    bool operator==(const PageSetup &) const = default;
    // The A4 paper in mm for the orientation.
    QSizeF paperSize() const;
    double printableWidth() const { return paperSize().width() - marginLeft - marginRight; }
    double printableHeight() const { return paperSize().height() - marginTop - marginBottom; }
};

struct ReportLayout
{
    QString name;    // the report key
    QString caption; // the report's title, for previews and files
    PageSetup page;
    ReportBand title;
    ReportBand pageHeader;
    std::vector<ReportGroup> groups; // outermost first
    ReportBand detail;
    ReportBand summary;
    ReportBand pageFooter;

    bool operator==(const ReportLayout &) const = default;

    // Every band, in the order a designer lists them.
    std::vector<ReportBand *> bands();
    std::vector<const ReportBand *> bands() const;
    ReportBand *band(const QString &name);
    const ReportElement *element(const QString &name) const;
    ReportElement *element(const QString &name);
};

} // namespace reporting
