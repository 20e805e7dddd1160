#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace machines::nonstepped {

// "Doplňky" of the machine register without widgets: the installation's own
// names of the fifteen optional fields, the template mark and the warranty
// check record of the installations that keep one.
class MachineSupplements
{
    Q_DECLARE_TR_FUNCTIONS(machines::TfrmStroje)

public:
    // warrantyInstallations: the installation codes (Param.AdrKod) whose
    // Bool01 and Str05 record the warranty check.
    MachineSupplements(core::data::DataModules &modules, core::Prompt &prompt,
                       QStringList warrantyInstallations);

    // Num01…Num05, Str01…Str05, Bool01…Bool03, Date01…Date03.
    static const QStringList &optionalFields();
    // The names the installation gave ("Stroje" rows of VolUdaje); fields
    // without a row are not named.
    QHash<QString, QString> fieldNames() const;

    // "JeVzor?" clicked: the machine is its own template or none; posted.
    void templateMarked(bool ticked);

    // The installation keeps a warranty check record.
    bool recordsWarranty() const;
    // The warranty check box clicked: "Nelze změnit!" once recorded,
    // otherwise after the question Bool01 set and Str05 signed with the
    // user's name and today; posted. False when nothing was recorded.
    bool recordWarrantyCheck(const QDate &today);
    // Str05 may be typed into (not once the check is recorded).
    bool warrantyTextEditable();

private:
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
    QStringList m_warrantyInstallations;
};

} // namespace machines::nonstepped
