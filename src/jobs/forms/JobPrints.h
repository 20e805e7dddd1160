#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
struct AppContext;
}
namespace reporting {
class Report;
class ReportingServices;
}

namespace jobs::forms {

// The job register's prints through the report engine: the job list
// ("Zakazky") with the capacity per due date and month, the traveller
// ("ZakPruvodk") of the marked sub-assemblies or of the current one, and for
// both the designer of the user's layout and the way back to the built-in one.
class JobPrints
{
    Q_DECLARE_TR_FUNCTIONS(jobs::forms::JobPrints)

public:
    JobPrints(core::AppContext &context, reporting::ReportingServices *services);

    bool available() const;
    // "Zakázky": asks for the daily capacity ("8,5" unless typed), then the
    // listed jobs by due date; the list's order is put back afterwards.
    void printJobList(const QString &userFilter);
    // "Průvodka": every sub-assembly marked JePruvodka, or the current one.
    void printTraveller(bool allMarked);
    void editTemplate(const QString &key);
    void resetTemplate(const QString &key);

private:
    reporting::Report &report(const QString &key);

    core::AppContext &m_context;
    reporting::ReportingServices *m_services;
};

} // namespace jobs::forms
