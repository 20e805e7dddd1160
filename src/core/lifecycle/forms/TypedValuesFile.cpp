#include "core/lifecycle/forms/TypedValuesFile.h"

#include "core/lifecycle/forms/TypingEditors.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <stdexcept>

namespace core::lifecycle {

namespace {

// The editor's own text, or empty for a widget the user cannot type into
// (a combo box's or spin box's line is read through its owner; a password is
// never written).
QString typedText(const QWidget &widget)
{
    if (!takesTyping(widget))
        return {};
    if (const auto *line = qobject_cast<const QLineEdit *>(&widget)) {
        if (qobject_cast<const QComboBox *>(line->parentWidget())
            || qobject_cast<const QAbstractSpinBox *>(line->parentWidget()))
            return {};
        return line->echoMode() == QLineEdit::Normal ? line->text() : QString();
    }
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(&widget))
        return plain->toPlainText();
    if (const auto *rich = qobject_cast<const QTextEdit *>(&widget))
        return rich->toPlainText();
    if (const auto *combo = qobject_cast<const QComboBox *>(&widget))
        return combo->currentText();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(&widget))
        return spin->text();
    return {};
}

// The label a form shows beside the editor, else its accessible or object name.
QString labelOf(const QWidget &editor)
{
    for (const QWidget *parent = editor.parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *form = qobject_cast<QFormLayout *>(parent->layout())) {
            if (const auto *label = qobject_cast<const QLabel *>(
                    form->labelForField(const_cast<QWidget *>(&editor))))
                return label->text().remove(u'&');
        }
    }
    for (const QLabel *label : editor.window()->findChildren<QLabel *>()) {
        if (label->buddy() == &editor)
            return label->text().remove(u'&');
    }
    if (!editor.accessibleName().isEmpty())
        return editor.accessibleName();
    return editor.objectName();
}

} // namespace

TypedValuesFile::TypedValuesFile(const QWidget *mainWindow)
{
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window == mainWindow) {
            for (const QMdiArea *area : window->findChildren<QMdiArea *>()) {
                for (const QMdiSubWindow *screen : area->subWindowList())
                    addScreen(*screen);
            }
            continue;
        }
        if (window->isVisible())
            addScreen(*window);
    }
}

void TypedValuesFile::addScreen(const QWidget &screen)
{
    QString lines;
    for (const QWidget *child : screen.findChildren<QWidget *>()) {
        if (!child->isVisibleTo(&screen))
            continue;
        const QString text = typedText(*child);
        if (!text.trimmed().isEmpty())
            lines += QStringLiteral("  ") + labelOf(*child) + QStringLiteral(": ") + text + u'\n';
    }
    if (lines.isEmpty())
        return;
    m_text += screen.windowTitle() + u'\n' + lines + u'\n';
}

QString TypedValuesFile::write(const QString &folder) const
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(
        QStringLiteral("Velmaris-neulozene-%1.txt")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"))));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw std::runtime_error(
            tr("Soubor %1 nelze zapsat: %2").arg(path, file.errorString()).toStdString());
    file.write(m_text.toUtf8());
    return path;
}

} // namespace core::lifecycle
