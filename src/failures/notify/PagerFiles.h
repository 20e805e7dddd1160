#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace core::data {
class Dataset;
}

namespace failures::notify {

class RecipientWalk;

// The message files an outside paging program reads: one line per active
// pager whose rule's filter the report matches, written into "Pre" under
// Param.PathPager and handed to the watched folder only when complete.
class PagerFiles
{
    Q_DECLARE_TR_FUNCTIONS(failures::forms::TfrmHlaseni)

public:
    PagerFiles(core::db::Connection &connection, core::Prompt &prompt, core::data::Dataset &report,
               RecipientWalk &walk);

    // New, postponed or resolved: "Nahlasena" while neither, else "Prevzata".
    void ZapisPagerSoubor();
    // A changed report type: the word given on every line; number 0 writes
    // "<n>.txt", another "<n>_<number>.txt".
    void ZapisPagerSouborZmena(const QString &word, int number);

    // The message of a line: type, SKP, module or "-", abbreviation.
    QString body() const;

private:
    enum class Result { Written, Empty, IoError };
    // One attempt; the lines written go into the journal.
    Result write(const QString &fileName, const QString &word, const QString &journalText);
    void run(const QString &fileName, const QString &word, const QString &journalText);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    core::data::Dataset &m_report;
    RecipientWalk &m_walk;
};

} // namespace failures::notify
