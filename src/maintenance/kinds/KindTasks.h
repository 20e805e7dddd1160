#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace core::data {
class Dataset;
}
namespace core::modules {
class TDM;
}

namespace maintenance::kinds {

// The tasks of a kind and the shared task code list (TDM.nxCisUkony): the
// list is seeded from the tasks the kinds already have, and a task chosen
// from it is copied into a kind's task row with its format and answers.
class KindTasks
{
public:
    explicit KindTasks(core::modules::TDM &dm);

    // The default-answer field that a task's format uses ("hNum" for "Num"
    // ...); empty for an unknown format.
    static QString answerField(const QString &format);

    // When the code list is empty, fills it with each task code of every
    // kind once (codes compared without regard to case, the first kind's
    // wording in key order winning). Leaves the code list open.
    void seedCatalogue();
    // Copies the code list's current entry into the task row being edited
    // (or inserted): code, name, format and the five answers, an empty
    // answer emptying the row's; an empty yes/no answer becomes false.
    static void copyEntry(const core::data::Dataset &entry, core::data::Dataset &task);
    // Several entries chosen at once, by their codes: the row being inserted
    // takes the first, each further one a row appended; every row is posted.
    static void addEntries(core::data::Dataset &catalogue, const QStringList &codes,
                           core::data::Dataset &tasks);
    // The picture of a code-list task; empty when it has none.
    QByteArray picture(const QString &code) const;

private:
    core::modules::TDM &m_dm;
};

} // namespace maintenance::kinds
