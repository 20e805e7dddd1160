#pragma once

#include <QWidget>

namespace core {
struct AppContext;
}
namespace ui::forms {
class DatasetGrid;
}

namespace jobs::forms {

// "Dokumenty": the documents of the job (TDMzak.fftDokumentyZak).
class JobDocumentsTab : public QWidget
{
    Q_OBJECT

public:
    JobDocumentsTab(core::AppContext &context, QWidget *parent = nullptr);
    ~JobDocumentsTab() override;

    ui::forms::DatasetGrid *grid() const { return m_grid; }

private:
    core::AppContext &m_context;
    ui::forms::DatasetGrid *m_grid = nullptr;
};

} // namespace jobs::forms
