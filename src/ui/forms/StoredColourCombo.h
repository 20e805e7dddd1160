#pragma once

#include <QComboBox>

namespace ui::forms {

// Picks a colour in its stored form (see ui::overrides::StoredColour): the
// standard and system colours as swatches without names, any colour stored
// before, and any other colour through the colour dialog (the last item).
class StoredColourCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit StoredColourCombo(QWidget *parent = nullptr);

    // Shows a stored colour, adding a swatch for it when it is not offered.
    void setStoredColour(qint32 value);
    qint32 storedColour() const;

Q_SIGNALS:
    void colourChosen(qint32 value);

private:
    int addSwatch(qint32 value, const QString &name);
    void chosen(int index);

    int m_current = -1;
};

} // namespace ui::forms
