/*
 * Lays out the sheet reports as one tall detail band, measured in millimetres, and attaches the
 * customer variant's print-time rules. addBands hands the framed layout to addSheet, which runs
 * the section functions in printing order. They share one SheetWriter, whose running height tells
 * the next section where to start. Sections with columns of their own push elements straight into
 * the same band and then move that height themselves. attachRules finds the boxes and the sketch
 * by the element names given here, so a name must change in both places.
 */
#include "reporting/layouts/EwoSheetLayouts.h"

#include "reporting/engine/LayoutElements.h"
#include "reporting/engine/Report.h"
#include "reporting/engine/ReportData.h"

#include <QFile>
#include <QImage>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace reporting {

namespace {

using elements::field;
using elements::formatted;
using elements::horizontalRule;
using elements::label;

// Serves both as the height of a text rectangle and as the step to the next row, so rows follow
// each other without a gap.
constexpr double line = 4.2;        // mm a line of fields takes
constexpr double captionWidth = 30; // mm of a caption before its field

// Months are mm and minutes nn in these patterns, unlike Qt's own date notation, where they are MM
// and mm.
const auto dateTimeFormat = u"dd.mm.yyyy hh:nn"_s;

// One caption and field pair for SheetWriter::pairs.
struct Item
{
    // Not owned, so it has to point to a string literal. It names the data field and also forms
    // the element names, "lbl" and "fld" in front of it.
    const char16_t *field;
    QString caption;
    QString format; // empty: the field's own
};

// With an empty source the box is bound to no field, and its value has to come from a
// beforeElement rule, as for the failure type boxes.
ReportElement checkBox(const QString &name, const QString &source, const QRectF &rect)
{
    ReportElement e;
    e.kind = ElementKind::CheckBox;
    e.name = name;
    e.field = source;
    e.rect = rect;
    return e;
}

// The element name comes from the source, so a second memo of the same field in one band would get
// the same name.
ReportElement memo(const QString &source, const QRectF &rect)
{
    ReportElement e;
    e.kind = ElementKind::Memo;
    e.name = u"mem"_s + source;
    e.field = source;
    e.rect = rect;
    return e;
}

// Appends elements to a band from the top down and keeps the height reached so far. The band is
// held by reference and must outlive the writer.
class SheetWriter
{
public:
    SheetWriter(ReportBand &band, double width)
        : m_band(band)
        , m_width(width)
    {
    }

    // The top of the next free row, in mm from the band's upper edge.
    double y() const { return m_y; }
    // Needed after elements are pushed into the band directly; without it the next section would
    // print over them.
    void skip(double mm) { m_y += mm; }

    void heading(const QString &text)
    {
        // Starting at 0, the rule lies at 0.5, the text fills 1.0 to 5.2 and the next row starts
        // at 5.5. The label is named after the rule's height in tenths of a mm, here "lbl5", so
        // the name changes when anything above the heading changes its height.
        m_y += 0.5;
        m_band.elements.push_back(horizontalRule(m_y, m_width));
        m_band.elements.push_back(label(u"lbl"_s + QString::number(int(m_y * 10)), text,
                                        QRectF(0, m_y + 0.5, m_width, line), true));
        m_y += line + 0.8;
    }

    // Caption and field pairs, two a line.
    void pairs(const std::vector<Item> &items)
    {
        // Even items go to the left half and odd ones to the right. On a width of 190 mm the right
        // caption starts at 95 and its field at 125.
        const double half = m_width / 2;
        for (size_t i = 0; i < items.size(); ++i) {
            const double x = (i % 2) * half;
            const Item &item = items[i];
            const QString source = QString::fromUtf16(item.field);
            m_band.elements.push_back(
                label(u"lbl"_s + source, item.caption, QRectF(x, m_y, captionWidth, line)));
            // The last millimetre of the half stays free, so that a long value does not touch the
            // next caption.
            const QRectF at(x + captionWidth, m_y, half - captionWidth - 1, line);
            m_band.elements.push_back(item.format.isEmpty()
                                          ? field(u"fld"_s + source, source, at)
                                          : formatted(u"fld"_s + source, source, at, item.format,
                                                      Qt::AlignLeft | Qt::AlignVCenter));
            // The row ends after its right item, or after the last item when the count is odd: 17
            // items take nine rows. An empty list takes no height.
            if (i % 2 == 1 || i + 1 == items.size())
                m_y += line;
        }
    }

    void memoBlock(const QString &caption, const QString &source, double height)
    {
        // The caption is one row high whatever the memo's height. The writer moves on by the
        // height given here plus 0.5 mm, so a block of 10 mm takes 10.5.
        m_band.elements.push_back(
            label(u"lbl"_s + source, caption, QRectF(0, m_y, captionWidth, line)));
        m_band.elements.push_back(
            memo(source, QRectF(captionWidth, m_y, m_width - captionWidth, height)));
        m_y += height + 0.5;
    }

    ReportBand &band() { return m_band; }

private:
    ReportBand &m_band;
    double m_width;
    double m_y = 0;
};

// Ties a check box element to the failure type that ticks it. The layout, failureTypeBox and the
// rules read the same table, so a new type needs one more entry and a step in addIdentification
// that fits it.
struct TypeBox
{
    const char16_t *box;
    // Both the text compared with the data and the caption printed beside the box. It is not
    // translated, since a translated text would no longer match the data.
    const char16_t *type;
};

const TypeBox typeBoxes[] = {
    {u"pplELEK", u"ELEKTRICKÁ"},  {u"pplMECH", u"MECHANICKÁ"}, {u"pplHYDR", u"HYDRAULICKÁ"},
    {u"pplPNEU", u"PNEUMATICKÁ"}, {u"pplSOFT", u"SOFTWAROVÁ"},
};

using T = EwoSheetLayouts;

// The identification pairs; the customer sheet shows the failure type as boxes.
void addIdentification(SheetWriter &sheet, ReportBand &detail, double width, bool customer)
{
    // The writer and the detail parameter refer to the same band; the writer supplies the height
    // for the boxes pushed directly.
    sheet.heading(T::tr("Identifikace"));
    std::vector<Item> identification = {
        {u"PorHlas", T::tr("Hlášení č."), {}},
        {u"EvidCisloStroje", T::tr("Evid. číslo"), {}},
        {u"NazevStroje", T::tr("Název stroje"), {}},
        {u"NazevModulCalc", T::tr("Modul"), {}},
        {u"BodOdstavky", T::tr("Bod odstávky"), {}},
        {u"Datum", T::tr("Datum"), u"dd.mm.yyyy"_s},
        {u"Smena", T::tr("Směna"), {}},
        {u"Operace", T::tr("Operace"), {}},
        {u"UdrzbarLookUp", T::tr("Údržbář"), {}},
        {u"ZavolaniCas", T::tr("Zavolání"), dateTimeFormat},
        {u"Zacatek", T::tr("Začátek"), dateTimeFormat},
        {u"ZacZasahu", T::tr("Začátek zásahu"), {}},
        {u"Konec", T::tr("Konec"), u"hh:nn"_s},
        {u"DatKonec", T::tr("Datum konce"), dateTimeFormat},
        {u"ProstojMin", T::tr("Prostoj (min)"), {}},
        {u"Rozjezd", T::tr("Rozjezd"), dateTimeFormat},
    };
    // The 16 common items fill eight rows. The failure type is the 17th and starts a ninth, which
    // the customer sheet uses for the boxes instead.
    if (!customer)
        identification.push_back({u"TypPoruchy", T::tr("Typ poruchy"), {}});
    sheet.pairs(identification);
    if (customer) {
        // The failure type as five boxes, the one of the sheet's type ticked.
        const double step = width / 5;
        for (size_t i = 0; i < std::size(typeBoxes); ++i) {
            const double x = double(i) * step;
            // No source field: the rule that attachRules registers under this element name sets
            // the tick. The box is 1 mm lower than its text to sit in the middle of the row.
            detail.elements.push_back(checkBox(QString::fromUtf16(typeBoxes[i].box), {},
                                               QRectF(x, sheet.y() + 1, 3.5, 3.5)));
            detail.elements.push_back(label(u"lbl"_s + QString::fromUtf16(typeBoxes[i].box),
                                            QString::fromUtf16(typeBoxes[i].type),
                                            QRectF(x + 5, sheet.y(), step - 6, line)));
        }
        // The boxes did not move the writer, so their row is added here, with 1 mm before the next
        // heading.
        sheet.skip(line + 1);
    }
}

// The failure, the intervention and the result as memo blocks.
void addDescription(SheetWriter &sheet)
{
    sheet.heading(T::tr("Popis poruchy a zásahu"));
    sheet.memoBlock(T::tr("Popis poruchy"), u"PopisPoruchy"_s, 10);
    sheet.memoBlock(T::tr("Popis zásahu"), u"PopisZasahu"_s, 10);
    sheet.memoBlock(T::tr("Výsledek"), u"Vysledek"_s, 8);
}

// The six analysis questions and the steps of question 5.
void addAnalysis(SheetWriter &sheet, ReportBand &detail, double width)
{
    sheet.heading(T::tr("Analýza poruchy"));
    // The six questions two a line, then the answers of the steps of
    // question 5, four a line.
    const double half = width / 2;
    // Fields Ana1 to Ana6. The row ends after the right-hand question, which closes the last row
    // only because the number of questions is even.
    for (int i = 0; i < 6; ++i) {
        const QString name = u"Ana"_s + QString::number(i + 1);
        const double x = (i % 2) * half;
        detail.elements.push_back(
            label(u"lbl"_s + name, QString::number(i + 1) + u'.', QRectF(x, sheet.y(), 6, line)));
        detail.elements.push_back(
            field(u"fld"_s + name, name, QRectF(x + 6, sheet.y(), half - 7, line)));
        if (i % 2 == 1)
            sheet.skip(line);
    }
    const double quarter = width / 4;
    // Fields Ana5proc1 to Ana5proc12, captioned 5.1 to 5.12. Twelve is a multiple of four, so the
    // third row is closed as well.
    for (int i = 0; i < 12; ++i) {
        const QString name = u"Ana5proc"_s + QString::number(i + 1);
        const double x = (i % 4) * quarter;
        detail.elements.push_back(label(u"lbl"_s + name, u"5."_s + QString::number(i + 1),
                                        QRectF(x, sheet.y(), 8, line)));
        detail.elements.push_back(
            field(u"fld"_s + name, name, QRectF(x + 8, sheet.y(), quarter - 9, line)));
        if (i % 4 == 3)
            sheet.skip(line);
    }
    sheet.pairs({{u"DatumAna", T::tr("Datum analýzy"), u"dd.mm.yyyy"_s}});
}

// The main causes, each with its variants.
void addCauses(SheetWriter &sheet, ReportBand &detail, double width)
{
    sheet.heading(T::tr("Hlavní příčiny"));
    // Each cause with the variants the sheet holds for it.
    const std::vector<QStringList> causes = {{u"1"_s, u"1A"_s},          {u"2"_s, u"2A"_s, u"2B"_s},
                                             {u"3"_s, u"3A"_s},          {u"4"_s, u"4A"_s},
                                             {u"5"_s, u"5A"_s, u"5B"_s}, {u"6"_s, u"6A"_s}};
    const double sixth = width / 6;
    for (size_t c = 0; c < causes.size(); ++c) {
        // Causes stand side by side, so each column counts its own height from the same top while
        // the writer stays put. Cause 2 puts its boxes' rows at 0, 4.2 and 8.4 mm below that top.
        double y = sheet.y();
        for (const QString &suffix : causes[c]) {
            const QString name = u"TypHlPric"_s + suffix;
            const double x = double(c) * sixth;
            detail.elements.push_back(checkBox(u"chk"_s + name, name, QRectF(x, y + 1, 3.5, 3.5)));
            detail.elements.push_back(
                label(u"lbl"_s + name, suffix, QRectF(x + 5, y, sixth - 6, line)));
            y += line;
        }
    }
    // Three rows is the tallest column, a cause with variants A and B. A cause with more variants
    // needs a larger skip.
    sheet.skip(3 * line);
}

// The measures with who and when.
void addMeasures(SheetWriter &sheet, ReportBand &detail, double width)
{
    sheet.heading(T::tr("Opatření"));
    // The columns are measured from the right edge: on 190 mm the measure takes 0 to 119, who 120
    // to 154 and when 155 to 190.
    detail.elements.push_back(
        label(u"lblOpaProKdo"_s, T::tr("Kdo"), QRectF(width - 70, sheet.y(), 35, line), true));
    detail.elements.push_back(
        label(u"lblOpaProKdy"_s, T::tr("Kdy"), QRectF(width - 35, sheet.y(), 35, line), true));
    sheet.skip(line);
    for (int i = 1; i <= 6; ++i) {
        const QString n = QString::number(i);
        detail.elements.push_back(
            field(u"fldOpaPro"_s + n, u"OpaPro"_s + n, QRectF(0, sheet.y(), width - 71, line)));
        detail.elements.push_back(field(u"fldOpaProKdo"_s + n, u"OpaProKdo"_s + n,
                                        QRectF(width - 70, sheet.y(), 34, line)));
        detail.elements.push_back(formatted(u"fldOpaProKdy"_s + n, u"OpaProKdy"_s + n,
                                            QRectF(width - 35, sheet.y(), 35, line),
                                            u"dd.mm.yyyy"_s, Qt::AlignLeft | Qt::AlignVCenter));
        sheet.skip(line);
    }
}

// The checklist lines, each with its OK box.
void addChecklist(SheetWriter &sheet, ReportBand &detail, double width)
{
    sheet.heading(T::tr("Kontrolní list"));
    // The box's row comes from the same n as the text, so List3 stands beside OK3.
    for (int i = 1; i <= 7; ++i) {
        const QString n = QString::number(i);
        detail.elements.push_back(
            field(u"fldList"_s + n, u"List"_s + n, QRectF(0, sheet.y(), width - 20, line)));
        detail.elements.push_back(
            label(u"lblOK"_s + n, T::tr("OK"), QRectF(width - 18, sheet.y(), 8, line)));
        detail.elements.push_back(
            checkBox(u"chkOK"_s + n, u"OK"_s + n, QRectF(width - 9, sheet.y() + 1, 3.5, 3.5)));
        sheet.skip(line);
    }
}

// Checked by and approved by, under a rule.
void addSignatures(SheetWriter &sheet, ReportBand &detail, double width)
{
    const double half = width / 2;
    sheet.skip(1);
    detail.elements.push_back(horizontalRule(sheet.y(), width));
    sheet.skip(1);
    detail.elements.push_back(
        label(u"lblProveril"_s, T::tr("Prověřil / kdy:"), QRectF(0, sheet.y(), 28, line)));
    detail.elements.push_back(
        field(u"fldProveril"_s, u"Proveril"_s, QRectF(28, sheet.y(), half - 29, line)));
    detail.elements.push_back(
        label(u"lblSchvalil"_s, T::tr("Schválil / kdy:"), QRectF(half, sheet.y(), 28, line)));
    detail.elements.push_back(
        field(u"fldSchvaliKdo"_s, u"SchvaliKdo"_s, QRectF(half + 28, sheet.y(), 40, line)));
    detail.elements.push_back(formatted(u"fldSchvalilKdy"_s, u"SchvalilKdy"_s,
                                        QRectF(half + 69, sheet.y(), half - 69, line),
                                        u"dd.mm.yyyy"_s, Qt::AlignLeft | Qt::AlignVCenter));
    sheet.skip(line);
}

void addSheet(ReportLayout &layout, bool customer)
{
    // The title, header and footer must already have their heights, because the band height below
    // is computed from them.
    const double width = layout.page.printableWidth();
    ReportBand &detail = layout.detail;
    detail.name = u"Detail"_s;
    SheetWriter sheet(detail, width);

    // The order of these calls is the order on paper, as each section starts where the one before
    // left the writer.
    addIdentification(sheet, detail, width, customer);
    addDescription(sheet);
    addAnalysis(sheet, detail, width);
    addCauses(sheet, detail, width);
    addMeasures(sheet, detail, width);
    addChecklist(sheet, detail, width);
    addSignatures(sheet, detail, width);

    if (customer) {
        // The picture has no field; the "Sken" rule loads it for each sheet or hides it. Its space
        // is kept in either case.
        ReportElement sketch;
        sketch.kind = ElementKind::Image;
        sketch.name = u"Sken"_s;
        sketch.rect = QRectF(0, sheet.y() + 1, width, 22);
        detail.elements.push_back(sketch);
        sheet.skip(23);
    }

    // One sheet a page: the band takes what the first page leaves, which is
    // more than half of any page.
    const double room = layout.page.printableHeight() - layout.title.height
        - layout.pageHeader.height - layout.pageFooter.height - 6;
    // The larger value keeps the elements inside the band even when they need more than the page
    // leaves. With 277 mm printable and 40 mm of title, header and footer, room is 231, so a
    // second sheet cannot share the page.
    detail.height = std::max(sheet.y(), room);
}

} // namespace

// A false result leaves the layout as it was.
bool EwoSheetLayouts::addBands(const QString &report, ReportLayout &layout)
{
    if (report == u"rEWO")
        addSheet(layout, false);
    else if (report == u"rEWO_Solvane")
        addSheet(layout, true);
    else
        return false;
    return true;
}

QString EwoSheetLayouts::failureTypeBox(const QString &type)
{
    // A text without a match gives an empty name, which equals no box name, so the sheet then
    // prints with no box ticked.
    for (const TypeBox &b : typeBoxes)
        if (type == QStringView(b.type))
            return QString::fromUtf16(b.box);
    return {};
}

void EwoSheetLayouts::attachRules(const QString &report, Report &printed)
{
    // The plain sheet has neither the boxes nor the sketch element.
    if (report != u"rEWO_Solvane")
        return;
    for (const TypeBox &b : typeBoxes)
        printed.events.beforeElement.insert(
            QString::fromUtf16(b.box),
            [box = QString::fromUtf16(b.box)](BandPrint &band, ElementPrint &e) {
                // Evaluated for each box of each sheet: for "HYDRAULICKÁ" the lookup gives
                // "pplHYDR", so that box gets true and the other four false.
                e.value = failureTypeBox(band.value(u"TypPoruchy"_s).toString()) == box;
            });
    // The sketch from the failure report's documents; without one, or when
    // its file cannot be read as a picture, the sheet prints without it.
    printed.events.beforeElement.insert(u"Sken"_s, [&printed](BandPrint &, ElementPrint &e) {
        // Hidden first, so that every early return below leaves no picture, and none stays over
        // from the sheet before.
        e.visible = false;
        // Looked up while printing, so the source may be set after the rules are attached. The
        // file path is read from its current row.
        const ReportData *sketches = printed.source(sketchSource);
        if (!sketches || sketches->eof())
            return;
        QFile file(sketches->value(u"FilePath"_s).toString());
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = file.readAll();
        // The decoding is only a test; the element gets the file's bytes, not the decoded image.
        if (QImage::fromData(bytes).isNull())
            return;
        e.value = bytes;
        e.visible = true;
    });
}

} // namespace reporting
