#pragma once

#include <QString>

namespace maintenance::performed {

// UisParam.TabsUdr of the logged user: one character per detail tab of the
// maintenance register, in the order "Hlavní", "Profese/Prac", "Pracovníci",
// "Materiál", "Dokumenty", "Externí faktury", "Úkony", "Partner".
class DetailTabRights
{
public:
    enum class State { Enabled, LookOnly, Hidden };
    static constexpr int tabCount = 8;

    explicit DetailTabRights(QString tabsUdr);

    // A string empty after trimming leaves the tabs as they are (no answer).
    bool governs() const { return !m_tabs.trimmed().isEmpty(); }
    // position counts from 1; "Hlavní" (1) is never hidden.
    State state(int position) const;

private:
    QString m_tabs;
};

} // namespace maintenance::performed
