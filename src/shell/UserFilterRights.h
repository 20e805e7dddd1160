#pragma once

#include <QString>

namespace core::db {
class Connection;
}

namespace shell {

// What the record filters of the lists need to know of the logged user: the
// rights filters of the user's first UiStRightFiltry row and the switches that
// make them act.
struct UserFilterRights
{
    bool administrator = false; // TypUIS 1: the caller's filter alone
    bool strojeRights =
        false; // UisParam.StrojeRights: machines, reports, maintenance, plan restricted
    bool jeFiltrPrac = false; // Param.JeFiltrPrac: workers restricted
    bool autoMimoProvoz =
        false;         // Param.AutoMimoProvoz: restricted users see no machine out of operation
    QString Filtr;     // machines and failure reports
    QString FiltrUdr;  // performed maintenance
    QString FiltrPlan; // plan rows
    QString FiltrPrac; // workers

    // Reads the user's rows; a missing row or setting reads as empty / off.
    static UserFilterRights load(const core::db::Connection &connection, int kodUis, int typUis);
};

} // namespace shell
