#pragma once

#include "ui/forms/CodeListDialog.h"

#include <QDate>

class QDateEdit;

namespace core::db {
class Connection;
}

namespace maintenance {

// "Kalendář výjimek plánu": the plan exception days, with the filling of all
// Saturdays and Sundays of a period and the clearing of the whole calendar.
class TfrmKalVyj : public ui::forms::CodeListDialog
{
    Q_OBJECT

public:
    TfrmKalVyj(core::data::Dataset &days, core::db::Connection &connection, core::Prompt &prompt,
               QWidget *owner = nullptr);
    ~TfrmKalVyj() override;

    static const Definition definition;

    // The fill period; an empty date is a null one.
    void setPeriod(const QDate &from, const QDate &to);
    QDate periodFrom() const;
    QDate periodTo() const;

    void btnNaplnClick();
    void BitBtn3Click();

private:
    core::db::Connection &m_connection;
    QDateEdit *m_from = nullptr;
    QDateEdit *m_to = nullptr;
};

} // namespace maintenance
