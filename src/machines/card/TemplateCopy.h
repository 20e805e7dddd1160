#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
class TableDataset;
} // namespace core::data

namespace machines::card {

// "Kopie stroje podle vzoru" and "Doplnění stroje podle vzoru": a template
// machine's set-up (the machine row and its details, by the table of
// copied columns) written onto the current machine, replacing or only
// filling in what it lacks, in one transaction. Rows are addressed by the
// target's number; the template is read by its own cursors.
class TemplateCopy
{
    Q_DECLARE_TR_FUNCTIONS(machines::card::TemplateCopy)

public:
    enum class Mode { Copy, FillIn };

    // One detail table: its link to the machine, the columns copied and the
    // columns whose values mark a row as present (fill-in).
    struct Detail
    {
        QString table;
        QString link;
        QStringList columns;
        QStringList key;
    };
    // In the order they are copied.
    static const std::vector<Detail> &details();
    // Stroje's columns that are not copied.
    static const QStringList &machineColumnsKept();

    TemplateCopy(core::data::DataModules &modules, core::Prompt &prompt);

    // Refusals first (the subtree view, the template onto itself, a template
    // that is gone), then the question; true when it copied.
    bool run(Mode mode, const QString &templateNumber, bool subtreeShown);

private:
    void copyMachine(Mode mode, core::data::TableDataset &source);
    void copyDetail(Mode mode, const Detail &detail, const QString &from, const QString &to);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace machines::card
