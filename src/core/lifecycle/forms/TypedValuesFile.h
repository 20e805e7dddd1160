#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace core::lifecycle {

// What the user typed into the open screens, for a program that must end
// without saving (its database is gone): each screen's title and, under it,
// the text of every editor that holds some, named by its label.
class TypedValuesFile
{
    Q_DECLARE_TR_FUNCTIONS(core::lifecycle::TypedValuesFile)

public:
    // The screens are the application's visible top-level windows other than
    // `mainWindow`, and the windows inside its work area.
    explicit TypedValuesFile(const QWidget *mainWindow);

    bool isEmpty() const { return m_text.isEmpty(); }
    const QString &text() const { return m_text; }
    // Writes the text into a new file of `folder`; throws std::runtime_error
    // when it cannot. Answers the file's path.
    QString write(const QString &folder) const;

private:
    void addScreen(const QWidget &screen);

    QString m_text;
};

} // namespace core::lifecycle
