#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QVariantList>

#include <functional>

class QWidget;

namespace core {
struct AppContext;
}

namespace reporting {

// A query of a period exported as a sheet: the period from the print dialog
// (its general OK only, "od-do" forced), the query's rows of the period
// written to an xlsx file the user names, which is then opened. Cancelling a
// dialog exports nothing; a missing or reversed period shows "Nelze!".
class PeriodSheetExport
{
    Q_DECLARE_TR_FUNCTIONS(reporting::PeriodSheetExport)

public:
    struct Hooks
    {
        // The file to write, offered in the documents folder; empty: none.
        // Unset: the main window's save dialog.
        std::function<QString(const QString &folder, const QString &fileName)> chooseFile;
        // Opens the written file.
        std::function<void(const QString &path)> open;
    };

    // The query over the period's two bounds and the file it offers.
    struct Query
    {
        QString sql;
        QString fileName;
    };

    PeriodSheetExport(core::AppContext &context, Hooks hooks, Query query);

    // True when a file was written.
    bool run(QWidget *owner);

    // Both days given and the first not after the last.
    static bool validPeriod(const QDate &from, const QDate &to);
    // The period's bounds: from the first day's start to the start of the
    // day after the last, so the last day counts whole whatever the time.
    static QVariantList params(const QDate &from, const QDate &to);
    // The logged user's documents folder, else the installation's.
    static QString documentsFolder(core::AppContext &context);

private:
    core::AppContext &m_context;
    Hooks m_hooks;
    Query m_query;
};

} // namespace reporting
