/*
 * Prints a purchasing document, or writes it to a PDF, from rows that the fill function puts into
 * a memory dataset. Each public method looks up the print services anew, since there may be none
 * at that moment, and does nothing or reports failure without them. The two free functions at the
 * end help to put together the built-in layouts that a document's layout function returns.
 */
#include "purchasing/forms/DocumentPrint.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/data/MemDataset.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/forms/StoredReport.h"

#include <QCoreApplication>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace purchasing {

DocumentPrint::DocumentPrint(core::AppContext &context, QString key,
                             std::function<reporting::ReportLayout()> layout, Fill fill)
    : m_context(context)
    , m_key(std::move(key))
    , m_layout(std::move(layout))
    , m_fill(std::move(fill))
{
}

reporting::StoredReport DocumentPrint::stored(reporting::ReportingServices &prints) const
{
    return {prints, m_key, m_layout};
}

bool DocumentPrint::print(qint64 number)
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return false;
    core::data::MemDataset rows(m_key);
    m_fill(rows, number);
    if (rows.isEmpty())
        return false;
    stored(*prints).print(rows);
    return true;
}

bool DocumentPrint::writePdf(qint64 number, const QString &file, QString *error)
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints) {
        if (error)
            *error = u"no report engine"_s;
        return false;
    }
    core::data::MemDataset rows(m_key);
    m_fill(rows, number);
    reporting::StoredReport report = stored(*prints);
    reporting::Report &printed = report.report();
    prints->templates().loadTemplate(printed);
    reporting::DatasetReportData data(rows);
    printed.setData(&data);
    // The report holds a bare pointer to the local data. The guard is declared last and so runs
    // first on leaving, also on an exception, and clears the pointer before data is destroyed.
    const auto putBack = qScopeGuard([&printed] { printed.setData(nullptr); });
    printed.setPrintTime(m_context.clock.now());
    return printed.writePdf(file, error);
}

void DocumentPrint::editTemplate()
{
    if (reporting::ReportingServices *prints = reporting::printsOf(m_context))
        stored(*prints).editTemplate();
}

void DocumentPrint::resetTemplate()
{
    if (reporting::ReportingServices *prints = reporting::printsOf(m_context))
        stored(*prints).resetTemplate();
}

void DocumentPrint::resetTemplate(const QString &question)
{
    // Goes straight to the templates by key, with the caller's own question.
    if (reporting::ReportingServices *prints = reporting::printsOf(m_context))
        prints->templates().resetTemplate(m_key, question);
}

// With the band "Order" the group is "grpOrder" and its bands are "OrderHeader" and "OrderFooter".
// The group's bands and the detail get only their names here; their elements are for the caller to
// add.
reporting::ReportLayout documentLayout(const QString &key, const QString &caption,
                                       const QString &field, const QString &band)
{
    reporting::ReportLayout layout;
    layout.name = key;
    layout.caption = caption;
    reporting::ListLayout::addFrame(layout, {});
    reporting::ReportGroup document;
    document.name = u"grp"_s + band;
    document.field = field;
    document.newPage = true;
    document.header.name = band + u"Header"_s;
    document.footer.name = band + u"Footer"_s;
    // push_back copies the group, so it must be complete by now; a later change to document would
    // not reach the layout.
    layout.groups.push_back(document);
    layout.detail.name = u"Detail"_s;
    return layout;
}

// The text decides the kind: for the name "Termin", a given text makes the label "lblTermin", and
// null makes the field "fldTermin" bound to "Termin". The caption is translated when the element
// is made, so in the language installed at that time.
reporting::ReportElement printElement(const char *formContext, const QString &name,
                                      const char *text, const QRectF &rect, bool bold)
{
    reporting::ReportElement e;
    e.kind = text ? reporting::ElementKind::Label : reporting::ElementKind::Field;
    e.name = (text ? u"lbl"_s : u"fld"_s) + name;
    e.rect = rect;
    if (text)
        e.text = QCoreApplication::translate(formContext, text);
    else
        e.field = name;
    e.font.bold = bold;
    return e;
}

} // namespace purchasing
