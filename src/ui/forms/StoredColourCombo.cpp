/*
 * Offers colours as icon-only swatches whose item data is the stored value, followed by a "..."
 * item that opens the colour dialog. The last item is recognised by its position, so addSwatch()
 * must keep it last. m_current remembers the last real swatch, because choosing "..." has already
 * moved the combo's own index.
 */
#include "StoredColourCombo.h"

#include "ui/overrides/StoredColour.h"

#include <QColorDialog>
#include <QPixmap>

#include <array>

using namespace Qt::StringLiterals;
using namespace ui::overrides;

namespace ui::forms {

namespace {

// Red is in the lowest byte: 0x0000FF is red and 0xFF0000 is blue.
const std::array<std::pair<qint32, const char *>, 12> offeredColours{{
    {StoredColour::clBtnFace, "clBtnFace"},
    {StoredColour::clWindow, "clWindow"},
    {0x000000, "clBlack"},
    {0xFFFFFF, "clWhite"},
    {0x0000FF, "clRed"},
    {0x00FF00, "clLime"},
    {0xFF0000, "clBlue"},
    {0x00FFFF, "clYellow"},
    {0x008000, "clGreen"},
    {0x000080, "clMaroon"},
    {0x800000, "clNavy"},
    {0xC0C0C0, "clSilver"},
}};

} // namespace

StoredColourCombo::StoredColourCombo(QWidget *parent)
    : QComboBox(parent)
{
    for (const auto &[value, name] : offeredColours)
        addSwatch(value, QString::fromLatin1(name));
    addItem(u"..."_s);
    setItemData(count() - 1, tr("Další barva"), Qt::ToolTipRole);
    // activated comes only from the user, so setStoredColour() does not emit colourChosen.
    connect(this, &QComboBox::activated, this, &StoredColourCombo::chosen);
}

int StoredColourCombo::addSwatch(qint32 value, const QString &name)
{
    QPixmap swatch(iconSize());
    swatch.fill(StoredColour::toColor(value, palette()));
    // Before the dialog's item, which stays last.
    const int at = count() > int(offeredColours.size()) ? count() - 1 : count();
    insertItem(at, QIcon(swatch), QString(), value);
    setItemData(at, name, Qt::ToolTipRole);
    return at;
}

void StoredColourCombo::setStoredColour(qint32 value)
{
    int at = findData(value);
    if (at < 0)
        at = addSwatch(value, QColor(StoredColour::toColor(value, palette())).name());
    m_current = at;
    setCurrentIndex(at);
}

qint32 StoredColourCombo::storedColour() const
{
    return qint32(currentData().toLongLong());
}

void StoredColourCombo::chosen(int index)
{
    if (index == count() - 1) {
        const QColor initial =
            m_current >= 0 ? StoredColour::toColor(qint32(itemData(m_current).toLongLong()), palette())
                           : QColor(Qt::white);
        const QColor picked = QColorDialog::getColor(initial, this);
        if (!picked.isValid()) {
            setCurrentIndex(m_current); // cancelled: the stored colour stays shown
            return;
        }
        // Also moves the selection off "...", which has no data and would make storedColour()
        // return 0 below.
        setStoredColour(StoredColour::fromColor(picked));
    } else {
        m_current = index;
    }
    Q_EMIT colourChosen(storedColour());
}

} // namespace ui::forms
