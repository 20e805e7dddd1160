#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core::data {
class Dataset;
}
namespace reporting {
class Report;
class ReportingServices;
} // namespace reporting

namespace purchasing {

// The print of the register of order rows under the report key "ObjRAll":
// the rows as listed, with the filter line while the register holds a
// filter; the user's layouts with their designer and the way back to the
// built-in one.
class OrderRowPrint
{
    Q_DECLARE_TR_FUNCTIONS(purchasing::TfrmEvidObjR)

public:
    static inline const QString key = QStringLiteral("ObjRAll");

    explicit OrderRowPrint(reporting::ReportingServices &services);

    // "Evidence řádků objednávek"; filterText: the register's filter as
    // printed, empty without one.
    void print(core::data::Dataset &rows, const std::function<QString()> &filterText);
    // "Editace vlastní šablony".
    void editTemplate();
    // "Nastavit zpět původní šablonu".
    void resetTemplate();

private:
    reporting::Report &report();

    reporting::ReportingServices &m_services;
};

} // namespace purchasing
