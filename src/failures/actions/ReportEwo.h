#pragma once

#include "failures/actions/EwoInstallations.h"

#include <QCoreApplication>
#include <QString>

class QVariant;

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace failures::actions {

// The breakdown analysis of the report DMdiag.fftHlaseniAll stands on: its
// one EWOhlas row (the register's tblEWOhlas), made from the report when the
// page "EWO" is first shown and the user wants it.
class ReportEwo
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    ReportEwo(core::AppContext &context, core::data::TableDataset &analysis);

    // InsertEWO: false when the report has none and the user did not want
    // one. Where it needs the right EditEWO, without it nothing is made.
    bool InsertEWO();
    // The analysis is edited until it is completed (DatumAna).
    bool editable() const;
    // The machine the analysis is about.
    QString machine() const;

    // The pickers' answers, written at once while the analysis is editable:
    // "when" (Ana2) from the code list, "where" (Ana3) a tool.
    void setWhen(const QString &kdy);
    void setTool(const QString &number, const QString &name);
    // "who" (Ana4): a user or one of the logged user's operators by full
    // name. An operator with a password is asked for it (masked); a wrong
    // or cancelled one is told and the analysis's unsaved changes go.
    // False when refused.
    bool setWho(const QString &fullName);
    // The full names "who" offers, in order: the users, or in the
    // installation of the category boxes the logged user's operators.
    QStringList whoChoices() const;
    static QString toolText(const QString &number, const QString &name);

    // The fault categories of the installation of the boxes; the ticked
    // word is the analysis's type, unticking it empties the type.
    static const QStringList &categories();
    void setCategory(const QString &word, bool ticked);

    // "Vystavení povolenky" starts a new permit: the installation's choice for
    // a report without one (or whose permit is gone).
    bool startsNewPermit() const;

    const EwoInstallations &installations() const { return m_installations; }
    bool here(const QStringList &codes) const;

    // The maintenance EWO sheet of the report among its sheets (the
    // register's tblEWO): true when there is one, else told.
    bool hasMaintenanceSheet(core::data::TableDataset &sheets) const;

private:
    void write(const QString &field, const QVariant &value);

    core::AppContext &m_context;
    core::data::TableDataset &m_analysis;
    EwoInstallations m_installations;
};

} // namespace failures::actions
