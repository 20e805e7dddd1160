#pragma once

#include "purchasing/forms/DocumentPrint.h"

namespace core::data {
class MemDataset;
}

namespace purchasing {

// "Požadavek": a purchase request printed (A4 portrait, the installation's
// stored layout "Pozadavek" when it has one), its header above its rows with
// their catalogue price.
class RequestPrint : public DocumentPrint
{
public:
    explicit RequestPrint(core::AppContext &context);

    static reporting::ReportLayout layout();
    // The request's rows in their order, each with its header's fields.
    void fill(core::data::MemDataset &rows, qint64 request);
};

} // namespace purchasing
