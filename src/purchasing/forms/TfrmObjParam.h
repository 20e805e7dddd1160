#pragma once

#include <QDialog>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace purchasing {

// "Parametry objednávky": the one row of ObjParam with the ordering company's
// data that orders and enquiries print and copy. An empty table gets its row
// with the first edit; "OK" stores a pending edit, closing drops it.
class TfrmObjParam : public QDialog
{
    Q_OBJECT

public:
    TfrmObjParam(core::AppContext &context, QWidget *owner = nullptr);
    ~TfrmObjParam() override;

public Q_SLOTS:
    void accept() override;

private:
    core::AppContext &m_context;
    core::data::TableDataset &m_param;
};

} // namespace purchasing
