#pragma once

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

namespace purchasing {

// "Požadavek": a purchase request printed through the program's prints (A4
// portrait, the installation's stored layout "Pozadavek" when it has one),
// its header above its rows with their catalogue price. Nothing prints while
// the prints are being rebuilt.
class RequestPrint
{
public:
    explicit RequestPrint(core::AppContext &context);

    // False when there is no such request or it has no rows.
    bool print(qint64 request);
    // "Editace vlastní šablony": the designer on the stored layout;
    // "Nastavit zpět původní šablonu": the stored layout deleted after a
    // question.
    void editTemplate();
    void resetTemplate();

    static reporting::ReportLayout layout();
    // The request's rows in their order, each with its header's fields.
    void fill(core::data::MemDataset &rows, qint64 request);

private:
    // The report under its key, registered with the built-in layout at first use.
    static reporting::StoredReport stored(reporting::ReportingServices &prints);

    core::AppContext &m_context;
};

} // namespace purchasing
