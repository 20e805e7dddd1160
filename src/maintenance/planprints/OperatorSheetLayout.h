#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

namespace reporting {
class Report;
}

namespace maintenance::planprints {

// The built-in layout of "Plán preventivní údržby stroje" over OperatorSheet's
// rows: per machine its header and a weekly record sheet for a year, the
// daily and weekly routine (a picture only when there is one), then the
// blocks of its kinds under their section.
class OperatorSheetLayout
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmCisTPMobsluha)

public:
    // The report key and the stored layout's name.
    static inline const QString key = QStringLiteral("UdrObsluha");

    // What the issuer chose before the print: the weekly sheet's year, who
    // issued it and when.
    struct Issue
    {
        int year = 0;
        QString issuer;
        QDate date;
    };

    static reporting::ReportLayout build();
    // The year, issuer and date for the next prints, and the bands that print
    // only when they have something to show; a stored layout keeps both.
    static void attach(reporting::Report &report, const Issue &issue);
};

} // namespace maintenance::planprints
