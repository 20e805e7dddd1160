#pragma once

#include "handheld/maintenance/NewReport.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace handheld::remote {
class RemoteDatabase;
}
namespace handheld::shell {
struct HandheldUser;
}

namespace handheld::maintenance {

// The code lists of the new-report screen and the machine a scan names, read
// from the server.
class ReportLists
{
public:
    enum class List { TypHlas, TypReseni, RozbTyp1, ZodOsoba };

    // A list item: "[" + code + "] " + name. A report type also says whether
    // it asks for the EWO analysis.
    struct Item
    {
        QString code;
        QString name;
        bool ewo = false;

        QString text() const;
    };

    explicit ReportLists(remote::RemoteDatabase &database);

    // Report types, resolution types and analysis types ordered by code; the
    // maintenance workers the user may see, by surname, name and profession code.
    QList<Item> read(List list, const shell::HandheldUser &user) const;
    // The "Kdy" texts of the EWO form.
    QStringList ewoKdy() const;
    // A machine of the user's list by its number, whatever the letter case.
    std::optional<ReportMachine> machine(const QString &evidCislo) const;

    // The worker filter of "Zod.osoba": off (Param.JeFiltrPrac), an
    // administrator, the user himself or a worker of his worker rights.
    static bool showsWorker(const shell::HandheldUser &user, quint32 osobniCislo,
                            const QSet<quint32> &rights);

private:
    remote::RemoteDatabase &m_database;
};

} // namespace handheld::maintenance
