#pragma once

#include <QString>

namespace core {
struct AppContext;
}

namespace statistics {

// "Tisky/grafy" > "Údržby" > "Statistika údržeb dle Typu opravy": the
// repair-type statistics over the performed maintenance as the register
// holds them (its filter stays and its text goes into the title), sorted by
// the report's groups, through the user's layout where the report has a key.
class RepairTypePrints
{
public:
    explicit RepairTypePrints(core::AppContext &context);

    // rTypOpr1 ... rTypOpr6, rTypOpr1Stroj ... rTypOpr3Stroj.
    void print(const QString &report);
    // "Editace vlastní šablony" and "Nastavit zpět původní šablonu".
    void editTemplate(const QString &report);
    void resetTemplate(const QString &report);

    // The index that sorts the records by the report's groups.
    static QString indexOf(const QString &report);

private:
    core::AppContext &m_context;
};

} // namespace statistics
