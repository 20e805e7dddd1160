#pragma once

#include <QDialog>

namespace core {
struct AppContext;
}

namespace stock {

// "FIFO konzistence": the normal tolerance of the FIFO consistency check and
// the one its next run uses, edited on the settings row. OK posts what was
// typed; closing otherwise drops it.
class TfrmToleranceFIFO : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmToleranceFIFO(core::AppContext &context, QWidget *owner = nullptr);

    void accept() override;
    void done(int result) override;

private:
    core::AppContext &m_context;
};

} // namespace stock
