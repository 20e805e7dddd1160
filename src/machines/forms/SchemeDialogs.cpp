/*
 * Builds the modal property windows of the scheme editor and turns their widgets back into plain
 * values. A constructor fills the widgets from a start value, and change() or applyTo() reads them
 * out later, so the caller's data stays alone while the user edits. The larger dialogs share a
 * base that supplies the body layout, the buttons and the run loop; its Execute() calls the
 * caller's function on Apply and on OK, after acceptable() agrees. Their constructors must end
 * with addButtons(), since Execute() connects to the Apply button it creates. Many choices travel
 * as row numbers, so the order of captions must match the order in which they are read.
 */
#include "machines/forms/SchemeDialogs.h"

#include "core/app/Prompt.h"
#include "machines/forms/ColorSwatch.h"
#include "machines/schemes/NodePicture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace machines {

using schemes::Arrow;
using schemes::FillStyle;
using schemes::LineStyle;
using schemes::Shape;

namespace {

// The arrow styles in the order of the link dialog's lists.
const QList<Arrow> arrowOrder{Arrow::None, Arrow::Filled, Arrow::Open, Arrow::Circle,
                              Arrow::Diamond};
// A combo row is an index into these lists, so they must keep the order of the captions given to
// cbAlignment and cbLayout. Row 2 of the horizontal list is Qt::AlignRight, for example.
const QList<Qt::Alignment> horizontalOrder{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
const QList<Qt::Alignment> verticalOrder{Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};

// Builds a named number box that the parent owns.
QSpinBox *spin(QWidget *parent, const QString &name, int minimum, int maximum, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    // The range has to come before the value: a QSpinBox clamps whatever it is given, and its
    // default range ends at 99, so a value of 500 would be cut down if it were set first.
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// Builds a named drop-down list; current is the row to show.
QComboBox *combo(QWidget *parent, const QString &name, const QStringList &items, int current)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    // Callers pass the result of indexOf(), which is -1 for a value that is not in the order list.
    // Such a value shows the first row instead of an empty box, and that row is then what gets
    // read back.
    box->setCurrentIndex(std::max(0, current));
    return box;
}

// The button row for the dialogs with no Apply button. It is appended to the layout, so call it
// after the other content has been added.
void addOkCancel(QDialog &dialog, QVBoxLayout &layout)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
}

ColorSwatch *swatch(QWidget *parent, const QString &name, const QColor &color)
{
    auto *field = new ColorSwatch(color, parent);
    field->setObjectName(name);
    return field;
}

} // namespace

// The font is kept in two places: the swatch holds the colour, and m_font holds the family, size
// and style. font() joins them, so a colour picked in the swatch needs no handler here.
SchemeFontField::SchemeFontField(const schemes::Font &font, QWidget *parent)
    : QWidget(parent)
    , m_font(font)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto *change = new QPushButton(tr("Změnit písmo..."), this);
    change->setObjectName(u"btnFont"_s);
    m_color = swatch(this, u"FontColor"_s, font.color);
    row->addWidget(change);
    row->addWidget(m_color);
    connect(change, &QPushButton::clicked, this, [this] {
        // A font with no family opens the chooser on the application's default family, so the user
        // starts from a real name.
        QFont start(m_font.family.isEmpty() ? QFont().family() : m_font.family, m_font.size);
        start.setBold(m_font.bold);
        start.setItalic(m_font.italic);
        start.setUnderline(m_font.underline);
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, start, this);
        // Cancelling the chooser leaves m_font as it was.
        if (!ok)
            return;
        m_font.family = chosen.family();
        // pointSize() is -1 for a font whose size is set in pixels; the lower bound turns that
        // into 1, so the stored size is at least one point.
        m_font.size = std::max(1, chosen.pointSize());
        m_font.bold = chosen.bold();
        m_font.italic = chosen.italic();
        m_font.underline = chosen.underline();
    });
}

// The colour in m_font is only the one last set from outside, so the swatch's current colour
// replaces it in the returned copy.
schemes::Font SchemeFontField::font() const
{
    schemes::Font font = m_font;
    font.color = m_color->color();
    return font;
}

// Both places must be set: with m_font alone, font() would go on returning the swatch's old
// colour.
void SchemeFontField::setFont(const schemes::Font &font)
{
    m_font = font;
    m_color->setColor(font.color);
}

// Only the title and an empty column are made here. Derived constructors add their fields to that
// column through body() and close it with addButtons().
SchemePropertyDialog::SchemePropertyDialog(const QString &caption, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    m_body = new QVBoxLayout(this);
}

// Call this once, as the last step of a derived constructor: the buttons go to the bottom of the
// column, and Execute() needs m_apply to exist.
void SchemePropertyDialog::addButtons()
{
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QDialogButtonBox::Ok);
    // A button with ApplyRole does not emit accepted(), so the dialog stays open on a click. The
    // work for it is connected separately, in Execute().
    m_apply = buttons->addButton(tr("Použít"), QDialogButtonBox::ApplyRole);
    m_apply->setObjectName(u"btnApply"_s);
    buttons->addButton(tr("Zrušit"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_body->addWidget(buttons);
}

// Makes a list of check boxes, one row for each name. The row number is the only link between a
// name, its state and the later checked() call, so a new option must take the same position in all
// three. A state missing from a shorter list counts as unchecked.
QListWidget *SchemePropertyDialog::optionList(const QString &name, const QStringList &items,
                                              const QList<bool> &states)
{
    auto *list = new QListWidget(this);
    list->setObjectName(name);
    for (int i = 0; i < items.size(); ++i) {
        auto *item = new QListWidgetItem(items[i], list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Setting a state is also what makes the box appear: an item without one is drawn as plain
        // text.
        item->setCheckState(states.value(i) ? Qt::Checked : Qt::Unchecked);
    }
    return list;
}

// The row must exist, because item() returns null beyond the end of the list and the result is
// used at once.
bool SchemePropertyDialog::checked(const QListWidget &list, int row)
{
    return list.item(row)->checkState() == Qt::Checked;
}

// Returns true only when the dialog closes through OK with accepted values. After Apply followed
// by Cancel the result is false although apply has already run, so false does not mean that
// nothing changed. Run it once per dialog object, as each call connects another handler to the
// Apply button.
bool SchemePropertyDialog::Execute(const std::function<void()> &apply)
{
    // The function is captured by value, so the handler does not depend on the caller's reference.
    connect(m_apply, &QPushButton::clicked, this, [this, apply] {
        if (acceptable())
            apply();
    });
    // The size is settled first because the position is worked out from width(). With a screen
    // 1920 wide and a dialog 400 wide, the left edge lands at 1920 - 400 - 30 = 1490.
    adjustSize();
    if (const QScreen *shown = screen())
        move(shown->geometry().width() - width() - 30, 50);
    // When acceptable() refuses the values, the dialog is shown again with the user's entries
    // still in its widgets, so a mistake can be corrected without retyping the rest. Cancel ends
    // the loop.
    while (exec() == QDialog::Accepted) {
        if (acceptable()) {
            apply();
            return true;
        }
    }
    return false;
}

// The prompt is kept by reference for the message in acceptable(), so it must outlive the dialog.
SchemeDrawingDialog::SchemeDrawingDialog(const schemes::Scheme &scheme, core::Prompt &prompt,
                                         QWidget *parent)
    : SchemePropertyDialog(tr("Vlastnosti plochy"), parent)
    , m_prompt(prompt)
{
    auto *form = new QFormLayout;
    body().addLayout(form);
    m_showGrid = new QCheckBox(tr("Zobrazit mřížku"), this);
    m_showGrid->setObjectName(u"ShowGrid"_s);
    m_showGrid->setChecked(scheme.showGrid);
    form->addRow(m_showGrid);
    m_snap = new QCheckBox(tr("Přitisknout k mřížce"), this);
    m_snap->setObjectName(u"SnapToGrid"_s);
    m_snap->setChecked(scheme.snapToGrid);
    form->addRow(m_snap);
    // The box lets any number in so that a wrong one gets its message.
    m_grid = spin(this, u"GridSize"_s, 0, 10000, scheme.gridSize);
    form->addRow(tr("Velikost mřížky:"), m_grid);
    m_background = swatch(this, u"BackgroundColor"_s, scheme.background);
    form->addRow(tr("Pozadí:"), m_background);
    m_marker = swatch(this, u"MarkerColor"_s, scheme.markerColor);
    form->addRow(tr("Značky:"), m_marker);
    m_gridColor = swatch(this, u"GridColor"_s, scheme.gridColor);
    form->addRow(tr("Mřížka:"), m_gridColor);
    addButtons();
}

// Runs before every apply, from the Apply button as well as from OK. The message takes its limits
// from the same GridSize type that does the check, so the two cannot drift apart.
bool SchemeDrawingDialog::acceptable()
{
    if (schemes::GridSize::valid(m_grid->value()))
        return true;
    m_prompt.warning(tr("Velikost mřížky musí být v rozsahu %1 až %2.")
                         .arg(schemes::GridSize::minimum)
                         .arg(schemes::GridSize::maximum));
    return false;
}

// Writes the six settings shown in the dialog and leaves the rest of the scheme alone. It does not
// check the grid size itself; that relies on acceptable() having passed.
void SchemeDrawingDialog::applyTo(schemes::Scheme &scheme) const
{
    scheme.showGrid = m_showGrid->isChecked();
    scheme.snapToGrid = m_snap->isChecked();
    scheme.gridSize = m_grid->value();
    scheme.background = m_background->color();
    scheme.markerColor = m_marker->color();
    scheme.gridColor = m_gridColor->color();
}

SchemeObjectDialog::SchemeObjectDialog(const schemes::ObjectChange &start, QWidget *parent)
    : SchemePropertyDialog(tr("Vlastnosti objektu"), parent)
{
    auto *form = new QFormLayout;
    body().addLayout(form);
    m_text = new QPlainTextEdit(start.text, this);
    m_text->setObjectName(u"ObjectText"_s);
    form->addRow(tr("Popisek:"), m_text);
    m_fill = swatch(this, u"FillColor"_s, start.fill);
    form->addRow(tr("Výplň:"), m_fill);
    m_line = swatch(this, u"LineColor"_s, start.line);
    form->addRow(tr("Čára:"), m_line);
    m_font = new SchemeFontField(start.font, this);
    form->addRow(QString(), m_font);
    // change() reads these three rows by number, so names, states and reads must stay in one
    // order.
    m_options =
        optionList(u"PublicOptions"_s, {tr("Linkable"), tr("Selectable"), tr("Show Caption")},
                   {start.linkable, start.selectable, start.showCaption});
    form->addRow(tr("Možnosti:"), m_options);
    addButtons();
}

// The result starts from a default ObjectChange, not from the start value. A field added to that
// type therefore needs a widget here, or its start value is lost.
schemes::ObjectChange SchemeObjectDialog::change() const
{
    schemes::ObjectChange change;
    change.text = m_text->toPlainText();
    change.fill = m_fill->color();
    change.line = m_line->color();
    change.font = m_font->font();
    change.linkable = checked(*m_options, 0);
    change.selectable = checked(*m_options, 1);
    change.showCaption = checked(*m_options, 2);
    return change;
}

// The position of each name must equal the number of its Shape value, because the radio buttons
// use it as their id and change() casts that id back.
QStringList SchemeNodeDialog::shapeNames()
{
    return {tr("obdelník"),    tr("zaoblený obdelník"), tr("elipsa"),      tr("trojúhelník"),
            tr("kosočtverec"), tr("pětiúhelník"),       tr("šestiúhelník")};
}

// The start value is copied into m_start, which then carries what has no field of its own in the
// dialog: the background choice, the picture bytes and the background margins. The other fields
// are filled from it once and read from the widgets afterwards.
SchemeNodeDialog::SchemeNodeDialog(const schemes::NodeChange &start, core::Prompt &prompt,
                                   std::function<QString()> choosePicture, QWidget *parent)
    : SchemePropertyDialog(tr("Vlastnosti položky"), parent)
    , m_prompt(prompt)
    , m_choosePicture(std::move(choosePicture))
    , m_start(start)
{
    auto *columns = new QHBoxLayout;
    body().addLayout(columns);
    auto *form = new QFormLayout;
    columns->addLayout(form);
    m_text = new QPlainTextEdit(start.text.value_or(QString()), this);
    m_text->setObjectName(u"NodeText"_s);
    // Several nodes keep their own numbers.
    m_text->setEnabled(start.text.has_value());
    form->addRow(tr("Evidenční číslo"), m_text);
    m_horizontal = combo(this, u"cbAlignment"_s, {tr("Left"), tr("Center"), tr("Right")},
                         int(horizontalOrder.indexOf(start.horizontal)));
    form->addRow(tr("Horiz.:"), m_horizontal);
    m_vertical = combo(this, u"cbLayout"_s, {tr("Top"), tr("Center"), tr("Bottom")},
                       int(verticalOrder.indexOf(start.vertical)));
    form->addRow(tr("Vert.:"), m_vertical);
    m_margin = spin(this, u"UpDownMargin"_s, 0, 1000, start.margin);
    form->addRow(tr("Okraj:"), m_margin);
    m_bodyColor = swatch(this, u"BodyColor"_s, start.brush);
    form->addRow(tr("Uvnitř:"), m_bodyColor);
    m_border = swatch(this, u"BorderColor"_s, start.pen);
    form->addRow(tr("Okraj:"), m_border);
    // Unlike the alignments, the fill and border lists have no order table: the enum's number is
    // the row itself. Their captions must follow FillStyle and LineStyle value by value.
    m_fill =
        combo(this, u"FillStyle"_s,
              {tr("Solid"), tr("Clear"), tr("Horizontal"), tr("Vertical"), tr("Diagonal Forwad"),
               tr("Diagonal Backward"), tr("Cross"), tr("Cross Diagonal")},
              int(start.fill));
    form->addRow(tr("Výplň:"), m_fill);
    m_borderStyle = combo(this, u"BorderStyle"_s,
                          {tr("Solid"), tr("Dash"), tr("Dot"), tr("Dash Dot"), tr("Dash Dot Dot"),
                           tr("Clear"), tr("Inside Frame")},
                          int(start.penStyle));
    form->addRow(tr("Okraj:"), m_borderStyle);
    m_font = new SchemeFontField(start.font, this);
    form->addRow(QString(), m_font);

    auto *right = new QVBoxLayout;
    columns->addLayout(right);
    auto *shapes = new QGroupBox(tr("Tvar"), this);
    shapes->setObjectName(u"NodeShape"_s);
    auto *shapeColumn = new QVBoxLayout(shapes);
    // The group makes the radios exclusive and gives each one an id. Until one is checked,
    // checkedId() is -1, which change() reads as no shape chosen.
    m_shape = new QButtonGroup(shapes);
    const QStringList names = shapeNames();
    for (int i = 0; i < names.size(); ++i) {
        auto *radio = new QRadioButton(names[i], shapes);
        radio->setObjectName(u"shape%1"_s.arg(i));
        m_shape->addButton(radio, i);
        shapeColumn->addWidget(radio);
    }
    // Several nodes start with no shape chosen.
    if (start.shape)
        m_shape->button(int(*start.shape))->setChecked(true);
    right->addWidget(shapes);
    auto *background = new QGroupBox(tr("Pozadí"), this);
    auto *backgroundRow = new QHBoxLayout(background);
    auto *change = new QPushButton(tr("Změnit"), background);
    change->setObjectName(u"btnBackground"_s);
    auto *clear = new QPushButton(tr("Odstranit"), background);
    clear->setObjectName(u"btnClearBackground"_s);
    auto *margins = new QPushButton(tr("Okraje..."), background);
    margins->setObjectName(u"btnMargins"_s);
    backgroundRow->addWidget(change);
    backgroundRow->addWidget(clear);
    backgroundRow->addWidget(margins);
    connect(change, &QPushButton::clicked, this, &SchemeNodeDialog::choosePicture);
    connect(clear, &QPushButton::clicked, this, &SchemeNodeDialog::clearPicture);
    connect(margins, &QPushButton::clicked, this, &SchemeNodeDialog::editMargins);
    right->addWidget(background);
    // The order of these six rows is repeated by the row numbers in change().
    m_options = optionList(u"AllOptions"_s,
                           {tr("Linkable"), tr("Selectable"), tr("Show Caption"), tr("Movable"),
                            tr("Resizable"), tr("Show Background")},
                           {start.linkable, start.selectable, start.showCaption, start.movable,
                            start.resizable, start.showBackground});
    right->addWidget(m_options);
    addButtons();
    // After an apply the background choice returns to untouched.
    connect(applyButton(), &QPushButton::clicked, this, [this] {
        m_start.background = schemes::NodeChange::Background::Untouched;
        m_start.picture.clear();
    });
}

// A missing chooser function is treated like a cancelled one: the path is empty and the earlier
// background choice stays.
void SchemeNodeDialog::choosePicture()
{
    const QString path = m_choosePicture ? m_choosePicture() : QString();
    if (path.isEmpty())
        return;
    QString error;
    // The file is read at the moment of choosing, so a bad one is reported while the user can
    // still pick another. On failure m_start keeps its previous picture.
    const std::optional<QByteArray> picture = schemes::NodePicture::read(path, &error);
    if (!picture) {
        m_prompt.error(error);
        return;
    }
    m_start.background = schemes::NodeChange::Background::Load;
    m_start.picture = *picture;
}

// Also drops a picture loaded earlier in this dialog. The bytes are empty for Untouched as well,
// so the Background value is what tells removal from no change.
void SchemeNodeDialog::clearPicture()
{
    m_start.background = schemes::NodeChange::Background::Clear;
    m_start.picture.clear();
}

// The margins go in twice: the constructor shows them, and Execute() overwrites them by reference,
// but only on OK.
void SchemeNodeDialog::editMargins()
{
    SchemeMarginDialog dialog(m_start.backgroundMargins, this);
    dialog.Execute(m_start.backgroundMargins);
}

// Begins with a copy of m_start so that the background choice, picture and margins pass through,
// then overwrites the rest from the widgets.
schemes::NodeChange SchemeNodeDialog::change() const
{
    schemes::NodeChange change = m_start;
    // Without a start text the field stays empty in the result, not an empty string, so the two
    // cases remain distinct for whoever applies the change.
    if (m_start.text)
        change.text = m_text->toPlainText();
    // The shape is set only if a radio is checked. Id 3, the triangle, becomes Shape(3), while -1
    // leaves the field empty.
    change.shape.reset();
    if (m_shape->checkedId() >= 0)
        change.shape = Shape(m_shape->checkedId());
    // value() guards against a row of -1, which falls back to centred.
    change.horizontal = horizontalOrder.value(m_horizontal->currentIndex(), Qt::AlignHCenter);
    change.vertical = verticalOrder.value(m_vertical->currentIndex(), Qt::AlignVCenter);
    change.margin = m_margin->value();
    change.brush = m_bodyColor->color();
    change.pen = m_border->color();
    change.fill = FillStyle(m_fill->currentIndex());
    change.penStyle = LineStyle(m_borderStyle->currentIndex());
    change.font = m_font->font();
    change.linkable = checked(*m_options, 0);
    change.selectable = checked(*m_options, 1);
    change.showCaption = checked(*m_options, 2);
    change.movable = checked(*m_options, 3);
    change.resizable = checked(*m_options, 4);
    change.showBackground = checked(*m_options, 5);
    return change;
}

// The number boxes clamp the start values to their ranges, and change() returns what they show: a
// pen width of 14 would appear as 10 and come back as 10.
SchemeLinkDialog::SchemeLinkDialog(const schemes::LinkChange &start, QWidget *parent)
    : SchemePropertyDialog(tr("Vlastnosti spojovací čáry"), parent)
{
    auto *form = new QFormLayout;
    body().addLayout(form);
    m_text = new QLineEdit(start.text, this);
    m_text->setObjectName(u"LinkLabel"_s);
    form->addRow(tr("Popisek:"), m_text);
    m_position = spin(this, u"LabelPosition"_s, -1, 100, start.textPosition);
    form->addRow(tr("Pozice:"), m_position);
    m_spacing = spin(this, u"LabelSpacing"_s, -100, 100, start.textSpacing);
    form->addRow(tr("Vzdálenost:"), m_spacing);
    m_width = spin(this, u"PenWidth"_s, 1, 10, start.penWidth);
    form->addRow(tr("Velikost čáry"), m_width);
    auto *styles = new QWidget(this);
    auto *styleRow = new QHBoxLayout(styles);
    styleRow->setContentsMargins(0, 0, 0, 0);
    m_style = new QButtonGroup(styles);
    const QList<std::pair<QString, QString>> styleItems{{u"StyleSolid"_s, tr("Plná")},
                                                        {u"StyleDash"_s, tr("Čárkovaná")},
                                                        {u"StyleDot"_s, tr("Tečkovaná")}};
    for (int i = 0; i < styleItems.size(); ++i) {
        auto *radio = new QRadioButton(styleItems[i].second, styles);
        radio->setObjectName(styleItems[i].first);
        // The id is the number of the line style, which lets change() cast it straight back.
        m_style->addButton(radio, i);
        styleRow->addWidget(radio);
    }
    // Solid, dash and dot are the first three line styles; others check none.
    if (start.penStyle && int(*start.penStyle) <= int(LineStyle::Dot))
        m_style->button(int(*start.penStyle))->setChecked(true);
    form->addRow(tr("Styl"), styles);
    m_line = swatch(this, u"LineColor"_s, start.pen);
    form->addRow(tr("Čára:"), m_line);
    m_arrow = swatch(this, u"StyleColor"_s, start.arrowColor);
    form->addRow(tr("Šipka:"), m_arrow);
    // These captions run parallel to arrowOrder, not to the numbers of the Arrow enum. Both ends
    // of the link share them, so a new arrow must be added to both lists at the same position.
    const QStringList arrows{tr("None"), tr("Arrow"), tr("Simple Arrow"), tr("Circle"),
                             tr("Diamond")};
    m_beginStyle =
        combo(this, u"LineBeginStyle"_s, arrows, int(arrowOrder.indexOf(start.beginArrow)));
    m_beginSize = spin(this, u"LineBeginSize"_s, 1, 10, start.beginSize);
    form->addRow(tr("Začátek - Styl:"), m_beginStyle);
    form->addRow(tr("Začátek - Velikost:"), m_beginSize);
    m_endStyle = combo(this, u"LineEndStyle"_s, arrows, int(arrowOrder.indexOf(start.endArrow)));
    m_endSize = spin(this, u"LineEndSize"_s, 1, 10, start.endSize);
    form->addRow(tr("Konec - Styl:"), m_endStyle);
    form->addRow(tr("Konec - Velikost:"), m_endSize);
    m_font = new SchemeFontField(start.font, this);
    form->addRow(QString(), m_font);
    // Eight rows, read back by number in change(); the three captions and states at the front
    // match those of the other option lists.
    m_options = optionList(
        u"AllOptions"_s,
        {tr("Linkable"), tr("Selectable"), tr("Show Caption"), tr("Fixed - Start Point"),
         tr("Fixed - End Point"), tr("Fixed - Break Points"), tr("Fixed Anchor - Start Point"),
         tr("Fixed Anchor - End Point")},
        {start.linkable, start.selectable, start.showCaption, start.fixedStart, start.fixedEnd,
         start.fixedBreakPoints, start.fixedAnchorStart, start.fixedAnchorEnd});
    form->addRow(tr("Možnosti:"), m_options);
    addButtons();
}

schemes::LinkChange SchemeLinkDialog::change() const
{
    schemes::LinkChange change;
    change.text = m_text->text();
    change.textPosition = m_position->value();
    change.textSpacing = m_spacing->value();
    change.penWidth = m_width->value();
    // A link whose style is none of the three offered has no radio checked. The style is then not
    // set here, so editing another property does not turn such a line into a solid one.
    if (m_style->checkedId() >= 0)
        change.penStyle = LineStyle(m_style->checkedId());
    change.pen = m_line->color();
    change.arrowColor = m_arrow->color();
    // The row is mapped back through arrowOrder; row 3 gives Arrow::Circle, and a row outside the
    // list gives Arrow::None.
    change.beginArrow = arrowOrder.value(m_beginStyle->currentIndex(), Arrow::None);
    change.beginSize = m_beginSize->value();
    change.endArrow = arrowOrder.value(m_endStyle->currentIndex(), Arrow::None);
    change.endSize = m_endSize->value();
    change.font = m_font->font();
    change.linkable = checked(*m_options, 0);
    change.selectable = checked(*m_options, 1);
    change.showCaption = checked(*m_options, 2);
    change.fixedStart = checked(*m_options, 3);
    change.fixedEnd = checked(*m_options, 4);
    change.fixedBreakPoints = checked(*m_options, 5);
    change.fixedAnchorStart = checked(*m_options, 6);
    change.fixedAnchorEnd = checked(*m_options, 7);
    return change;
}

// The four margins are whole percentages from -100 to 100, and a start value outside that range is
// clamped by its box.
SchemeMarginDialog::SchemeMarginDialog(const schemes::Margins &margins, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Okraje pozadí"));
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(tr("%"), this);
    auto *form = new QFormLayout(group);
    m_left = spin(group, u"mLeft"_s, -100, 100, margins.left);
    m_top = spin(group, u"mTop"_s, -100, 100, margins.top);
    m_right = spin(group, u"mRight"_s, -100, 100, margins.right);
    m_bottom = spin(group, u"mBottom"_s, -100, 100, margins.bottom);
    form->addRow(tr("Vlevo:"), m_left);
    form->addRow(tr("Nahoře:"), m_top);
    form->addRow(tr("Vpravo:"), m_right);
    form->addRow(tr("Dole:"), m_bottom);
    layout->addWidget(group);
    addOkCancel(*this, *layout);
}

// Replaces the shown values only; the caller's margins change when Execute() ends with OK.
void SchemeMarginDialog::setMargins(const schemes::Margins &margins)
{
    m_left->setValue(margins.left);
    m_top->setValue(margins.top);
    m_right->setValue(margins.right);
    m_bottom->setValue(margins.bottom);
}

// On Cancel the argument is left untouched.
bool SchemeMarginDialog::Execute(schemes::Margins &margins)
{
    if (exec() != QDialog::Accepted)
        return false;
    // The list is positional: left, top, right, bottom must match the order in which Margins takes
    // them.
    margins = {m_left->value(), m_top->value(), m_right->value(), m_bottom->value()};
    return true;
}

// One dialog serves two jobs, chosen by kind: aligning offers five choices in each direction,
// sizing offers three. The chosen row numbers are the result, so their meaning depends on the kind
// the caller asked for.
SchemeArrangeDialog::SchemeArrangeDialog(Kind kind, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(kind == Kind::Align ? tr("Alignment") : tr("Size"));
    const QStringList horizontal = kind == Kind::Align
        ? QStringList{tr("No change"), tr("Left sides"), tr("Centers"), tr("Right sides"),
                      tr("Space equally")}
        : QStringList{tr("No Change"), tr("Shrink to smallest"), tr("Grow to largest")};
    // Sizing uses the same captions for both directions, while aligning needs its own for tops and
    // bottoms.
    const QStringList vertical = kind == Kind::Align
        ? QStringList{tr("No change"), tr("Tops"), tr("Centers"), tr("Bottoms"),
                      tr("Space equally")}
        : horizontal;
    auto *layout = new QVBoxLayout(this);
    auto *groups = new QHBoxLayout;
    layout->addLayout(groups);
    // Builds one titled column of radios whose ids are their rows. Each column has a button group
    // of its own, so the horizontal and vertical choices are independent.
    auto group = [this, groups](const QString &caption, const QStringList &items) {
        auto *box = new QGroupBox(caption, this);
        auto *column = new QVBoxLayout(box);
        auto *buttons = new QButtonGroup(box);
        for (int i = 0; i < items.size(); ++i) {
            auto *radio = new QRadioButton(items[i], box);
            buttons->addButton(radio, i);
            column->addWidget(radio);
        }
        // One radio is checked from the start, and an exclusive group keeps one checked, so
        // Execute() does not have to handle an id of -1.
        buttons->button(0)->setChecked(true);
        groups->addWidget(box);
        return buttons;
    };
    m_horizontal = group(tr(" Horizontal "), horizontal);
    m_vertical = group(tr(" Vertical "), vertical);
    addOkCancel(*this, *layout);
}

// Both numbers must be existing rows, 0 to 4 for aligning and 0 to 2 for sizing, since button()
// returns null for an unknown id.
void SchemeArrangeDialog::choose(int horizontal, int vertical)
{
    m_horizontal->button(horizontal)->setChecked(true);
    m_vertical->button(vertical)->setChecked(true);
}

// Gives the horizontal row first, then the vertical one. Aligning only the tops yields {0, 1}. OK
// with nothing changed yields {0, 0}, whereas Cancel yields no value at all.
std::optional<std::pair<int, int>> SchemeArrangeDialog::Execute()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return std::pair{m_horizontal->checkedId(), m_vertical->checkedId()};
}

} // namespace machines
