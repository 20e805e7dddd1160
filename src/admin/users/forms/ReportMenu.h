#pragma once

#include <QString>

#include <functional>

class QMenu;

namespace admin::users {

// A report's entries of a print menu: the print itself, a separator,
// "Editace vlastní šablony" and "Nastavit zpět původní šablonu". The actions
// are named name, name + "Edit" and name + "Reset".
struct ReportMenuActions
{
    std::function<void()> print;
    std::function<void()> edit;
    std::function<void()> reset;
};
void addReportMenu(QMenu &menu, const QString &caption, const QString &name,
                   ReportMenuActions actions);

} // namespace admin::users
