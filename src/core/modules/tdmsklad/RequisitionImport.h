#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::data {
class MemDataset;
}

namespace core::modules::tdmsklad {

// Reads requisition lines from a semicolon-separated file into the memory
// table rxFeltrona: PorHlas; KodMat; Pocet (decimal comma); Sklad. Empty lines
// are skipped. The import stops at the first line it cannot take and answers
// what is wrong with it; the lines before it stay in the table.
class RequisitionImport
{
    Q_DECLARE_TR_FUNCTIONS(TDMsklad)

public:
    explicit RequisitionImport(data::MemDataset &lines);

    // Empties the table first; an empty answer when every line was read.
    QString run(const QString &fileName);

private:
    data::MemDataset &m_lines;
};

} // namespace core::modules::tdmsklad
