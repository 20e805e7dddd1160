#pragma once

#include "stock/CurrencyCopy.h"

#include <QDialog>

class QLineEdit;
class QTabWidget;

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace stock {

class StockPickers;

// "Dimenze": the accounting dimensions of the document being entered (the
// current head of DMsklad.fftSklDokH), each picked from its list, "Přenést"
// into every line; or, for a receipt, "Opis v cizí měně": the invoice copy in
// a foreign currency converted by the document's rate ("Přepočet").
class TfrmDimenze : public QDialog
{
    Q_OBJECT

public:
    enum class Page { Dimensions, Currency };

    TfrmDimenze(core::AppContext &context, const core::ScreenRegistry &screens, Page page,
                CurrencyAmounts &remembered, QWidget *owner = nullptr);
    ~TfrmDimenze() override;

    QLineEdit *amountEdit(int which) const { return m_amounts[which]; }

    void Prenest();
    void Prepocet();
    void accept() override;
    void reject() override;

private:
    void pick(const QString &field);
    void pickMachine();
    void setHead(const QString &field, const QVariant &value);
    CurrencyAmounts typed() const;
    void remember();

    core::AppContext &m_context;
    std::unique_ptr<StockPickers> m_pickers;
    CurrencyAmounts &m_remembered;
    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_amounts[3] = {};
};

} // namespace stock
