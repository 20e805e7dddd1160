#pragma once

#include <QCoreApplication>
#include <QList>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::entry {

// The entry's "Profese/Prac" tab without its widgets: the record's
// professions (TDM2::fftUdrzbyProfs) and the workers under the current one
// (fftUdrzbyPrac). Hours of a worker follow its times through the row rules;
// a profession's hours are the sum of its workers' after a fill.
class EntryWorkers
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::EntryWorkers)

public:
    EntryWorkers(core::data::DataModules &modules, core::Prompt &prompt);

    // "Naplnění délky práce aktuálního pracovníka": after its question, the
    // current worker's work from the record's dates and times, one row a
    // day across midnights, then the profession's sum. Filling again gives
    // the same rows. False when nothing was filled.
    bool btnNaplPrac1Click(const QString &startCaption);
    // The same without the warning and the question.
    bool fillCurrentWorker();
    // The profession's Hodiny = the sum over its workers; then the record's
    // elapsed hours.
    void sumProfession();

    // Workers chosen in the workers list: one goes into the current row (left
    // in edit), several get a stored row each under the current profession.
    void takeChosen(const QList<quint32> &workers);
    // A profession's code is kept while it has workers.
    bool professionCodeEditable() const;

private:
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::entry
