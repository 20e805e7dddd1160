#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;

namespace core {
struct AppContext;
}

namespace people {

// "Odpracované hodiny údržby" of the Sandrow export, or another query of a
// period given to it: the period from the print dialog (its general OK only, "od-do" forced), the hours of the
// period written to an xlsx file the user names, which is then opened.
// Cancelling the dialog exports nothing; a missing or reversed period shows
// "Nelze!".
class SandrowExportRun
{
    Q_DECLARE_TR_FUNCTIONS(people::TfrmPrac)

public:
    struct Hooks
    {
        // The file to write, offered in the documents folder; empty: none.
        std::function<QString(const QString &folder, const QString &fileName)> chooseFile;
        // Opens the written file.
        std::function<void(const QString &path)> open;
    };

    // The export's query over the period's two bounds and the file it offers.
    struct Query
    {
        QString sql;
        QString fileName;
    };
    // The maintenance hours ("Odpracované hodiny údržby").
    static Query hoursQuery();

    SandrowExportRun(core::AppContext &context, Hooks hooks, Query query = hoursQuery());

    // True when a file was written.
    bool run(QWidget *owner);

    // The logged user's documents folder, else the installation's.
    static QString documentsFolder(core::AppContext &context);

private:
    core::AppContext &m_context;
    Hooks m_hooks;
    Query m_query;
};

} // namespace people
