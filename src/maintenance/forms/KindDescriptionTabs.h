#pragma once

#include "ui/kit/DescriptionFind.h"

#include <QTabWidget>

#include <functional>

class QLabel;
class QTextEdit;

namespace core {
struct AppContext;
}

namespace ui::forms {
class FindTextDialog;
}

namespace maintenance::forms {

// The sub-tabs of the current kind under the kinds grid: "Popis údržby"
// (Popis40 and the rich text of Popis), "Popis přípravy" (PopisPriprava) and
// "Foto" (the kind's picture). Rich text is kept as Qt HTML; leaving an
// editor writes it and fills an empty Popis40 (KindDescription).
class KindDescriptionTabs : public QTabWidget
{
    Q_OBJECT

public:
    explicit KindDescriptionTabs(core::AppContext &context, QWidget *parent = nullptr);

    QTextEdit *descriptionEditor() const { return m_popis; }
    QTextEdit *preparationEditor() const { return m_priprava; }
    // Where a picture is chosen (a dialog of JPG files unless replaced).
    void setPictureChooser(std::function<QString()> choose) { m_choosePicture = std::move(choose); }

    void loadPicture();
    void clearPicture();
    // Writes an edited rich-text editor into its field (as on leaving it).
    void leaveEditor(QTextEdit *editor);

    // "Najít text v popisu údržby": the find dialog with the description's
    // selected text; each search selects the next kind's hit in the editor.
    void startFind();
    void findInDescriptions(const QString &text, bool matchCase);
    ui::forms::FindTextDialog *findDialog() const { return m_findDialog; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextEdit *addRichEditor(QWidget *page, const QString &field);
    // The find button and the menu of the descriptions: Popis40 refilled,
    // old texts made rich, sizes shown.
    void addDescriptionMenu();
    void showKind();
    void showPicture();

    core::AppContext &m_context;
    QTextEdit *m_popis = nullptr;
    QTextEdit *m_priprava = nullptr;
    QLabel *m_picture = nullptr;
    std::function<QString()> m_choosePicture;
    ui::kit::DescriptionFind m_find;
    ui::forms::FindTextDialog *m_findDialog = nullptr;
};

} // namespace maintenance::forms
