#pragma once

#include <QString>

namespace core::data {
class Dataset;
}

namespace failures::notify {

// The report's text (Popis), which is its journal too: each delivery line is
// appended and stored at once, one post per line.
class ReportJournal
{
public:
    explicit ReportJournal(core::data::Dataset &report);

    void append(const QString &text);
    // A report still being edited is stored first, so what it says goes out.
    void storePending();

private:
    core::data::Dataset &m_report;
};

} // namespace failures::notify
