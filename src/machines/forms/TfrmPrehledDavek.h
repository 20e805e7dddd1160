#pragma once

#include <QDialog>

namespace core {
struct AppContext;
}
namespace ui::forms {
class DatasetGrid;
}

namespace machines {

// "Přehled importovaných dávek": the headers of the imported reading
// batches (DMdiag.fftDenikDgDavH), read-only, standing on the newest.
class TfrmPrehledDavek : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPrehledDavek(core::AppContext &context, QWidget *owner = nullptr);

    ui::forms::DatasetGrid *grid() const { return m_grid; }

private:
    ui::forms::DatasetGrid *m_grid = nullptr;
};

} // namespace machines
