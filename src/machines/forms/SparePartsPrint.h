#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::data {
class Dataset;
}
namespace reporting {
class Report;
class ReportingServices;
} // namespace reporting

namespace machines {

// The prints of the spare parts list: "Tisk" under the report key
// "Soucasti" (users may store their own layout, edited in the designer and
// set back), the group print of one material group (always the built-in
// layout), and in the whole-subtree view both headed by the subtree's root.
class SparePartsPrint
{
    Q_DECLARE_TR_FUNCTIONS(machines::SparePartsTab)

public:
    static inline const QString key = QStringLiteral("Soucasti");
    static inline const QString groupKey = QStringLiteral("SoucastiSkup");

    explicit SparePartsPrint(reporting::ReportingServices &services);

    // heading: the machine's name, or in the subtree view the root's name
    // and number.
    void print(core::data::Dataset &parts, const QString &heading);
    // The rows of the material group only (an empty group: the rows without one).
    void printGroup(core::data::Dataset &parts, const QString &group, const QString &heading);
    void editTemplate();
    void resetTemplate();

private:
    reporting::Report &report(const QString &reportKey);

    reporting::ReportingServices &m_services;
};

} // namespace machines
