#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace core {
class Prompt;
}
namespace core::data {
struct DataContext;
class TableDataset;
} // namespace core::data

namespace failures {

// A user's standing pick-list of machines, each optionally narrowed to some
// of its modules (table KomfortFiltr, type "Stroje + Moduly"), and the one
// filter expression of the failure-report list built from it.
class ComfortFilter
{
    Q_DECLARE_TR_FUNCTIONS(TfrmKomfortFiltr)

public:
    static inline const QString type = QStringLiteral("Stroje + Moduly");

    ComfortFilter(const core::data::DataContext &context, int koduis);
    ~ComfortFilter();

    // The user's rows of the type, in the order they were added.
    core::data::TableDataset &rows() { return *m_rows; }

    // Adds the machine, or after "Opravdu vymazat z KomfortFiltr ?" removes it
    // with its modules. Answers the machine's row (0 when it has none now).
    int toggleMachine(const QString &evidCislo);
    // Adds the module under the machine's row, or after the question removes
    // the module's row, under whichever machine it is. Refused with "Nejprve
    // vyberte stroj!" while the machine has no row.
    void toggleModule(const QString &kodModul, int machineRow);
    // The machine's row; 0 when it has none.
    int machineRow(const QString &evidCislo);
    // "Vymazat filtr": every row of the user's type, after the question.
    void clear();

    // "(([EvidCislo] = 'L-01') AND ([KodModul] = 'M1' OR ...)) OR ([EvidCislo] = 'P-7')";
    // empty without rows.
    QString expression();

private:
    bool find(const QString &soubor, const QString &field, const QString &value);
    void insert(const QString &soubor, const QString &field, const QString &value, int link);

    core::Prompt &m_prompt;
    int m_koduis;
    std::unique_ptr<core::data::TableDataset> m_rows;
};

} // namespace failures
