#pragma once

#include "jobs/forms/QuickEntryWindow.h"

namespace jobs::forms {

// "Vyhledat" of "Opis materiálu podsestavy": a material row of the
// sub-assembly a line.
class TfrmZakVyberMat : public QuickEntryWindow
{
    Q_OBJECT

public:
    TfrmZakVyberMat(core::AppContext &context, const core::ScreenRegistry &screens,
                    QWidget *parent);

    QLineEdit *codeInput() const { return m_code; }
    QLineEdit *qualityInput() const { return m_quality; }
    QLineEdit *sizeInput() const { return m_size; }
    QLineEdit *quantityInput() const { return m_quantity; }
    // The button of "Kód mat.": the material card on the typed code.
    void pickMaterial();

protected:
    bool writeLine() override;

private:
    QLineEdit *m_code = nullptr;
    QLineEdit *m_quality = nullptr;
    QLineEdit *m_size = nullptr;
    QLineEdit *m_quantity = nullptr;
};

} // namespace jobs::forms
