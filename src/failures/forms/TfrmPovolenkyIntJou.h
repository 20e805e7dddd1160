#pragma once

#include <QDialog>

#include <memory>

namespace core {
struct AppContext;
}
namespace core::data {
class TableDataset;
}

namespace failures {

// "Žurnál povolenky": the questionnaire's journal (PovolenkyHlasIntJou), the
// old and new copies of the answers side by side, of one permit or of all
// (permit 0). Read-only.
class TfrmPovolenkyIntJou : public QDialog
{
    Q_OBJECT

public:
    TfrmPovolenkyIntJou(core::AppContext &context, qint64 permit, QWidget *owner = nullptr);
    ~TfrmPovolenkyIntJou() override;

    core::data::TableDataset &rows() const { return *m_rows; }

private:
    std::unique_ptr<core::data::TableDataset> m_rows;
};

} // namespace failures
