#pragma once

#include "ui/kit/DescriptionFind.h"

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace core::data {
class Dataset;
}

namespace machines::card {

// "Najít text v popisu hlášení" of the machine card's failure reports: finds
// a text in the reports' descriptions one report after another and says what
// the search ended with ("Vyhledávání ukončeno.", "Nenalezeno!"). The tab
// selects the hit in its memo (position, length).
class ReportTextSearch
{
    Q_DECLARE_TR_FUNCTIONS(machines::card::ReportTextSearch)

public:
    using Result = ui::kit::DescriptionFind::Result;

    ReportTextSearch(core::data::Dataset &reports, core::Prompt &prompt);

    Result findNext(const QString &text, bool matchCase);
    void restart() { m_find.restart(); }
    qsizetype position() const { return m_find.position(); }
    qsizetype length() const { return m_find.length(); }

private:
    core::data::Dataset &m_reports;
    core::Prompt &m_prompt;
    ui::kit::DescriptionFind m_find{QStringLiteral("Popis")};
};

} // namespace machines::card
