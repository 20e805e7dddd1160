#pragma once

#include <QList>
#include <QtGlobal>

namespace core {
struct AppContext;
}
namespace core::data {
class MemDataset;
}
namespace reporting {
class ReportingServices;
class StoredReport;
struct ReportLayout;
} // namespace reporting

namespace stock {

// "Žádanka č.": a requisition printed through the program's prints (A4
// landscape, the user's stored layout "Zadanka" when he has one), with QR
// codes of its number, of the two parts of its job and of each line's
// material. Nothing prints while the prints are being rebuilt.
class RequisitionPrint
{
public:
    explicit RequisitionPrint(core::AppContext &context);

    // False when there is no such requisition.
    bool print(qlonglong number);
    // The requisitions in their order, each from a new page; false when none
    // of them exists.
    bool print(const QList<qlonglong> &numbers);
    // "Editace vlastní šablony": the designer on the user's layout;
    // "Nastavit zpět původní šablonu": the stored layout deleted after a
    // question.
    void editTemplate();
    void resetTemplate();

    static reporting::ReportLayout layout();
    // The requisitions' lines, each with its header's fields.
    void fill(core::data::MemDataset &rows, const QList<qlonglong> &numbers);

private:
    static reporting::StoredReport stored(reporting::ReportingServices &prints);

    core::AppContext &m_context;
};

} // namespace stock
