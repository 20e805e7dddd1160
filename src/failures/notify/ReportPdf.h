#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace core::data {
class Dataset;
}
namespace reporting {
class TemplateStore;
class TfrmTisky;
} // namespace reporting

namespace failures::notify {

// The failure report printed by the report engine as a PDF file, in the
// layout a notification rule names or the one the user picks.
class ReportPdf
{
    Q_DECLARE_TR_FUNCTIONS(failures::forms::TfrmHlaseni)

public:
    static inline const QString key = QStringLiteral("Hlaseni");

    // The built-in layout: the report's number, machine, type, place, author,
    // times, state and text.
    static reporting::ReportLayout builtInLayout();

    ReportPdf(reporting::TfrmTisky &reports, reporting::TemplateStore &templates);

    // Prints the report the dataset stands on into the file. The stored layout
    // of the name when given (the built-in one when it is not stored),
    // otherwise the user's choice. False with the reason when the file cannot
    // be written.
    bool write(const core::data::Dataset &report, const QString &layoutName, const QString &file,
               const QDateTime &now, QString *error);

private:
    reporting::TfrmTisky &m_reports;
    reporting::TemplateStore &m_templates;
};

} // namespace failures::notify
