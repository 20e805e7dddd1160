#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantList>

#include <functional>

namespace core {
struct AppContext;
}

namespace failures::actions {

// "Navigace": from a report to the records linked to it in other registers.
// A jump checks the role's right, finds its record by the report's number,
// lets the caller open the register and stands its list on the record; a
// jump that finds nothing says so ("Poř.hlášení : n - není žádná navigace…").
class ReportNavigation
{
    Q_DECLARE_TR_FUNCTIONS(failures::TfrmHlaseni)

public:
    enum class Jump {
        MachineReports, // "do Stroje - hlášení"
        Plan,           // "do Plánu"
        Maintenance,    // "do Provedených údržeb" and the "Prov.údržby" double click
        Orders,         // "do Objednávek"
        Jobs,           // "do Zakázek"
    };

    explicit ReportNavigation(core::AppContext &context);

    // The jump from the report the register stands on; `open` opens the
    // register (false: it did not), the list standing on the record before
    // and after. True when it stands there.
    bool go(Jump jump, const std::function<bool()> &open);
    // The same to a record the caller names (a maintenance record's machine,
    // kind and number).
    bool goTo(Jump jump, const QVariantList &key, const std::function<bool()> &open);
    // The same from a report that is no longer live (an archived one): its
    // number and machine as the caller has them.
    bool goFrom(Jump jump, int porHlas, const QVariant &machine, const std::function<bool()> &open);

private:
    bool run(Jump jump, int porHlas, const QVariantList &key, const std::function<bool()> &open);
    bool allowed(Jump jump) const;
    // The record's key, empty when there is none (told).
    QVariantList target(Jump jump, int porHlas) const;
    bool locate(Jump jump, const QVariantList &key, int porHlas);
    void nothing(int porHlas, const QString &text) const;

    core::AppContext &m_context;
};

} // namespace failures::actions
