#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QRectF>
#include <QString>

#include <functional>

namespace core {
struct AppContext;
}
namespace core::data {
class MemDataset;
}
namespace reporting {
class ReportingServices;
class StoredReport;
} // namespace reporting

namespace purchasing {

// A purchasing document printed through the program's prints under its
// report key (the installation's stored layout when it has one), from rows
// its kind fills: the document's rows, each with its header's fields.
// Nothing prints while the prints are being rebuilt.
class DocumentPrint
{
public:
    using Fill = std::function<void(core::data::MemDataset &rows, qint64 number)>;

    DocumentPrint(core::AppContext &context, QString key,
                  std::function<reporting::ReportLayout()> layout, Fill fill);

    // False when there is no such document or it has no rows.
    bool print(qint64 number);
    // The document into a PDF file, in the layout the user picks when several
    // are stored; false with the reason when it cannot be written.
    bool writePdf(qint64 number, const QString &file, QString *error);
    // "Editace vlastní šablony": the designer on the stored layout;
    // "Nastavit zpět původní šablonu": the stored layout deleted after a
    // question.
    void editTemplate();
    void resetTemplate();
    void resetTemplate(const QString &question);

protected:
    core::AppContext &context() const { return m_context; }

private:
    reporting::StoredReport stored(reporting::ReportingServices &prints) const;

    core::AppContext &m_context;
    QString m_key;
    std::function<reporting::ReportLayout()> m_layout;
    Fill m_fill;
};

// A built-in layout under the key: the page frame and one group (on the
// field) that starts each document on a new page, its bands named after
// the group ("<band>Header", "<band>Footer").
reporting::ReportLayout documentLayout(const QString &key, const QString &caption,
                                       const QString &field, const QString &band);

// A caption (text given, translated in the form's context) or a field of the
// printed rows (text null) of a built-in layout.
reporting::ReportElement printElement(const char *formContext, const QString &name,
                                      const char *text, const QRectF &rect, bool bold = false);

} // namespace purchasing
