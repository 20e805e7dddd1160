/*
 * Appends ready-made elements to a report band, each method filling in the kind, name and
 * rectangle that its sort of element needs. The methods end in add(), which hands back the stored
 * element so that the caller can adjust it further. Names are derived from the field for fields,
 * memos and check boxes, and event handlers find elements and bands by name. chainBand() stands
 * apart from the class and extends what happens before a band prints.
 */
#include "maintenance/planprints/BandWriter.h"

#include "reporting/engine/Report.h"

using namespace Qt::StringLiterals;

namespace maintenance::planprints {

using reporting::ElementKind;
using reporting::ReportElement;

// The band is held by reference and has to outlive the writer; its name and height are overwritten
// at once.
BandWriter::BandWriter(reporting::ReportBand &band, const QString &name, double height)
    : m_band(band)
{
    m_band.name = name;
    m_band.height = height;
}

ReportElement &BandWriter::add(ReportElement element)
{
    m_band.elements.push_back(std::move(element));
    // The reference points into the band's own list, so finish with it before adding the next
    // element, which may move the others.
    return m_band.elements.back();
}

ReportElement &BandWriter::label(const QString &name, const QString &text, double x, double w,
                                 double y, bool bold)
{
    ReportElement e;
    e.kind = ElementKind::Label;
    e.name = name;
    e.text = text;
    e.rect = QRectF(x, y, w, line);
    e.font.bold = bold;
    return add(std::move(e));
}

ReportElement &BandWriter::field(const QString &field, double x, double w, double y,
                                 const QString &format, Qt::Alignment alignment)
{
    ReportElement e;
    e.kind = ElementKind::Field;
    // Two elements on the same field in one band get the same name; rename one through the
    // returned reference if a handler must tell them apart.
    e.name = u"fld"_s + field;
    e.field = field;
    e.displayFormat = format;
    e.alignment = alignment;
    e.rect = QRectF(x, y, w, line);
    return add(std::move(e));
}

ReportElement &BandWriter::value(const QString &name, double x, double w, double y,
                                 const QString &format, Qt::Alignment alignment)
{
    ReportElement e;
    e.kind = ElementKind::Variable;
    e.variable = reporting::VariableKind::Callback;
    e.name = name;
    e.displayFormat = format;
    e.alignment = alignment;
    e.rect = QRectF(x, y, w, line);
    return add(std::move(e));
}

ReportElement &BandWriter::aggregate(const QString &name, reporting::AggregateKind kind,
                                     const QString &field, const QString &resetGroup, double x,
                                     double w, double y, const QString &format)
{
    ReportElement e;
    e.kind = ElementKind::Aggregate;
    e.name = name;
    e.aggregate = kind;
    e.field = field;
    e.resetGroup = resetGroup;
    e.displayFormat = format;
    e.alignment = right;
    e.rect = QRectF(x, y, w, line);
    return add(std::move(e));
}

ReportElement &BandWriter::memo(const QString &field, double x, double w, double y)
{
    ReportElement e;
    e.kind = ElementKind::Memo;
    e.name = u"memo"_s + field;
    e.field = field;
    e.alignment = Qt::AlignLeft | Qt::AlignTop;
    e.rect = QRectF(x, y, w, line);
    return add(std::move(e));
}

ReportElement &BandWriter::check(const QString &field, double x, double y)
{
    ReportElement e;
    e.kind = ElementKind::CheckBox;
    e.name = u"chk"_s + field;
    e.field = field;
    // The 4 mm box sits in the middle of a 5 mm line, with 0.5 mm above and below.
    e.rect = QRectF(x, y + 0.5, 4, 4);
    return add(std::move(e));
}

ReportElement &BandWriter::page(reporting::VariableKind kind, const QString &name, double x,
                                double w, double y)
{
    ReportElement e;
    e.kind = ElementKind::Variable;
    e.variable = kind;
    e.name = name;
    e.rect = QRectF(x, y, w, line);
    return add(std::move(e));
}

ReportElement &BandWriter::rule(double y, double x, double w)
{
    ReportElement e;
    e.kind = ElementKind::Line;
    // The count of elements already in the band numbers the rule: after four elements it is "ln4".
    // The list grows with each rule, so rules of one band differ in name.
    e.name = u"ln"_s + QString::number(m_band.elements.size());
    // A width of 0 or less stands for the default of 190 mm.
    e.rect = QRectF(x, y, w > 0 ? w : 190, 0);
    return add(std::move(e));
}

ReportElement &BandWriter::box(const QString &name, double x, double w, double y, double h)
{
    ReportElement e;
    // A label without text, so only its grey background shows.
    e.kind = ElementKind::Label;
    e.name = name;
    e.rect = QRectF(x, y, w, h);
    e.background = QColor(0xF4, 0xF4, 0xF4);
    return add(std::move(e));
}

void chainBand(reporting::Report &report, const QString &band,
               reporting::ReportEvents::BandHandler step)
{
    // The old handler is copied first because insert() replaces it. With handler H present,
    // chaining A and then B runs H, A, B; a plain insert() afterwards would drop all three.
    auto previous = report.events.beforeBand.value(band);
    report.events.beforeBand.insert(
        band, [previous, step = std::move(step)](reporting::BandPrint &print) {
            if (previous)
                previous(print);
            step(print);
        });
}

} // namespace maintenance::planprints
