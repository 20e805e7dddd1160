/*
 * Gives a number cell an editor with a button that drops a calculator under it. createEditor adds
 * the button to the editor the base class made, and the button calls openCalculator. Clicked and
 * typed keys reach the kit's calculator through press, and finish sends the result back to the
 * number box through the chosen callback. The popup is a child of the number box and deletes
 * itself on closing, so a pointer to it holds only while it is open.
 */
#include "ui/forms/CalculatorDelegate.h"

#include "ui/forms/NullableSpinBox.h"
#include "ui/kit/Calculator.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ui::forms {

namespace {

using NumberBox = NullableSpinBox<QDoubleSpinBox>;

// A small calculator drawn for the editor's button: a body, its display and
// three rows of keys.
QIcon calculatorIcon()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::darkGray);
    painter.setBrush(Qt::lightGray);
    // An outlined rectangle covers one pixel more than its width and height: this one reaches from
    // 2 to 13 across and from 0 to 15 down, the picture's full height.
    painter.drawRect(2, 0, 11, 15);
    painter.fillRect(4, 2, 8, 3, Qt::darkGreen);
    // Keys start at 4, 7 and 10 across and at 7, 10 and 13 down, two pixels wide with one between;
    // the lowest ends at 14, just inside the outline.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter.fillRect(4 + column * 3, 7 + row * 3, 2, 2, Qt::black);
    return QIcon(picture);
}

// The keys as they lie on the popup, a row each.
const char *const keyRows[] = {"C<", "789/", "456*", "123-", "0,=+"};

} // namespace

CalculatorPopup::CalculatorPopup(double start, QWidget *parent)
    : QFrame(parent, Qt::Popup)
    , m_calculator(std::make_unique<kit::Calculator>(start))
{
    setObjectName(u"Calculator"_s);
    // Nobody has to delete the popup: closing it does, also when a click outside closes it, as Qt
    // does with popup windows.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(this);
    m_display = new QLabel(this);
    m_display->setObjectName(u"CalculatorDisplay"_s);
    m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_display->setFrameShape(QFrame::Panel);
    m_display->setFrameShadow(QFrame::Sunken);
    m_display->setStyleSheet(u"background: white;"_s);
    layout->addWidget(m_display);
    auto *keys = new QGridLayout;
    int row = 0;
    for (const char *keyRow : keyRows) {
        int column = 0;
        for (const char *key = keyRow; *key; ++key, ++column) {
            const QChar character = QLatin1Char(*key);
            auto *button = new QToolButton(this);
            // Only the label differs; the calculator still receives "<".
            button->setText(character == u'<' ? u"←"_s : QString(character));
            // Buttons that take no focus leave the keyboard with the popup, so typing still works
            // after a click.
            button->setFocusPolicy(Qt::NoFocus);
            button->setMinimumSize(28, 24);
            connect(button, &QToolButton::clicked, this, [this, character] {
                press(character);
                if (character == u'=')
                    finish();
            });
            // The clear key spans two places, as the back key does.
            if (row == 0)
                keys->addWidget(button, row, column * 2, 1, 2);
            else
                keys->addWidget(button, row, column);
        }
        ++row;
    }
    layout->addLayout(keys);
    m_display->setText(m_calculator->display());
}

// Defined here because the header only declares kit::Calculator, and unique_ptr needs the complete
// type to delete it.
CalculatorPopup::~CalculatorPopup() = default;

QString CalculatorPopup::display() const
{
    return m_display->text();
}

void CalculatorPopup::press(QChar key)
{
    m_calculator->press(key);
    m_display->setText(m_calculator->display());
}

void CalculatorPopup::finish()
{
    m_calculator->press(u'=');
    const std::optional<double> result = m_calculator->value();
    m_display->setText(m_calculator->display());
    // Without a value the popup stays open on whatever the calculator displays, and the number box
    // is left unchanged.
    if (!result)
        return;
    if (chosen)
        chosen(*result);
    close();
}

void CalculatorPopup::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    // Enter hands the result over, whereas a typed "=" goes through press below and leaves the
    // popup open.
    case Qt::Key_Enter: finish(); return;
    case Qt::Key_Escape: close(); return;
    case Qt::Key_Backspace: press(u'<'); return;
    case Qt::Key_Delete: press(u'C'); return;
    default: break;
    }
    const QString text = event->text();
    if (text.size() == 1 && QStringView(u"0123456789,.+-*/=cC").contains(text[0])) {
        // Upper case turns a typed "c" into the clear key "C" and changes none of the other
        // accepted characters.
        press(text[0].toUpper());
        return;
    }
    QFrame::keyPressEvent(event);
}

CalculatorDelegate::CalculatorDelegate(kit::FieldEditorSpec spec, QObject *parent)
    : FieldDelegate(std::move(spec), parent)
{
}

QWidget *CalculatorDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    QWidget *editor = FieldDelegate::createEditor(parent, option, index);
    // A class template cannot carry Q_OBJECT, so qobject_cast could not tell this box from a plain
    // QDoubleSpinBox. Editors of other kinds are returned as the base class made them.
    auto *number = dynamic_cast<NumberBox *>(editor);
    if (!number)
        return editor;
    number->setObjectName(u"CalcEdit"_s);
    number->setButtonSymbols(QAbstractSpinBox::NoButtons);
    number->setGroupSeparatorShown(true);
    if (auto *line = number->findChild<QLineEdit *>()) {
        QAction *open = line->addAction(calculatorIcon(), QLineEdit::TrailingPosition);
        open->setObjectName(u"OpenCalculator"_s);
        open->setToolTip(tr("Kalkulačka"));
        // With the number box as context, the connection ends when the editor is destroyed.
        connect(open, &QAction::triggered, number, [number] { openCalculator(number); });
    }
    return editor;
}

void CalculatorDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                              const QModelIndex &) const
{
    const QRect cell = option.rect;
    // A cell at 100 that is 80 wide gets an editor from 101 to 182, three pixels past the cell's
    // last one at 179.
    editor->setGeometry(cell.left() + 1, cell.top() + 1, cell.width() + 2, cell.height() + 2);
}

CalculatorPopup *CalculatorDelegate::openCalculator(QWidget *editor)
{
    auto *number = dynamic_cast<NumberBox *>(editor);
    if (!number)
        return nullptr;
    // An empty box starts the calculator at 0. As the box is the popup's parent, it outlives the
    // popup, which keeps the pointer captured below valid.
    auto *popup = new CalculatorPopup(number->isEmpty() ? 0.0 : number->value(), number);
    popup->chosen = [number](double result) {
        number->setFilledValue(result);
        number->setFocus();
    };
    popup->move(number->mapToGlobal(QPoint(0, number->height())));
    popup->show();
    return popup;
}

bool CalculatorDelegate::eventFilter(QObject *watched, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(watched);
    if (editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The view below the editor takes Enter once the cell is written:
            // a grid that moves on Enter goes to the next column.
            QWidget *view =
                editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr;
            // The value is committed before the editor is closed, because closing lets the view
            // give the editor up; the view was looked up through the editor's parents beforehand.
            Q_EMIT commitData(editor);
            Q_EMIT closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
            // The editor's grandparent is the view only when the editor lies in a view's viewport;
            // elsewhere the value is committed and no key is passed on.
            if (qobject_cast<QAbstractItemView *>(view)) {
                QKeyEvent enter(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(view, &enter);
            }
            // Answering true keeps this Enter from the editor and from the base filter, which
            // would handle it a second time.
            return true;
        }
    }
    return FieldDelegate::eventFilter(watched, event);
}

} // namespace ui::forms
