#pragma once

#include <QDialog>

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
}

namespace purchasing {

// "Žurnál změn" of one partner: the journal rows of its number, read-only;
// the journal's filter goes again when the view does.
class TfrmJouPartneri : public QDialog
{
    Q_OBJECT

public:
    TfrmJouPartneri(core::data::Dataset &journal, int kod, core::AppContext &context,
                    QWidget *owner = nullptr);
    ~TfrmJouPartneri() override;

    bool hasRows() const;

private:
    core::data::Dataset &m_journal;
};

} // namespace purchasing
