#pragma once

#include "core/data/QueryDataset.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace core {
class Prompt;
struct ShellValues;
}
namespace core::modules {
class TDMzak;
}

namespace jobs {

// "Výběr řady zakázek": the series the logged user has a row of in
// UisRadyZak, and what taking one does to the jobs: the series for new jobs
// (AktRadaZak), the jobs' base filter (FiltrZakH) and the jobs writable only
// where the user may issue them. The list is read with the user as a bound
// value.
class SeriesChoice
{
    Q_DECLARE_TR_FUNCTIONS(jobs::SeriesChoice)

public:
    // readOnlyUser: the logged user may only read, whatever his series rows say.
    SeriesChoice(core::modules::TDMzak &dm, core::ShellValues &values, core::Prompt &prompt,
                 int user, bool readOnlyUser);

    // ID, Nazev, Stredisko of the user's series, by ID.
    core::data::QueryDataset &series() { return m_series; }
    // Reads the list (again).
    void open();
    bool isEmpty();

    // "OK" on the current series: false ("Uživatel nenalezen!") without the
    // user's row.
    bool take();
    // "Všechny řady pro prohlížení": the jobs of every listed series, read-only;
    // the series for new jobs stays. False with none listed.
    bool takeAllForViewing();

    // "[IDradyZak] = 1 OR [IDradyZak] = 2 ..." in the order given.
    static QString filterOf(const QList<int> &series);

private:
    void showJobs(const QString &filter, bool readOnly);

    core::modules::TDMzak &m_dm;
    core::ShellValues &m_values;
    core::Prompt &m_prompt;
    int m_user;
    bool m_readOnlyUser;
    core::data::QueryDataset m_series;
};

} // namespace jobs
