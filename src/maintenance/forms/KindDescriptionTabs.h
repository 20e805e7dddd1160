#pragma once

#include <QTabWidget>

#include <functional>

class QLabel;
class QTextEdit;

namespace core {
struct AppContext;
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextEdit *addRichEditor(QWidget *page, const QString &field);
    // The menu of the descriptions: Popis40 refilled, sizes shown.
    void addDescriptionMenu();
    void showKind();
    void showPicture();

    core::AppContext &m_context;
    QTextEdit *m_popis = nullptr;
    QTextEdit *m_priprava = nullptr;
    QLabel *m_picture = nullptr;
    std::function<QString()> m_choosePicture;
};

} // namespace maintenance::forms
