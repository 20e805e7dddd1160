#pragma once

#include <QWidget>

#include <vector>

class QSpinBox;

namespace core::data {
class Dataset;
}
namespace ui::widgets {
class RichTextField;
class TCustomRichButton;
} // namespace ui::widgets

namespace purchasing {

// The formatting bar of a purchasing document's rich texts (bold to bullets
// and the font size), working on the text the user entered last; the size
// edit shows the size at that text's caret.
class RichTextToolbar : public QWidget
{
    Q_OBJECT

public:
    RichTextToolbar(core::data::Dataset &record, QWidget *parent);

    // The bar works on text from when the user enters it.
    void attach(ui::widgets::RichTextField *text);
    void use(ui::widgets::RichTextField *text);
    ui::widgets::RichTextField *target() const { return m_target; }
    QSpinBox *fontSize() const { return m_fontSize; }

private:
    void showSize();

    std::vector<ui::widgets::TCustomRichButton *> m_buttons;
    QSpinBox *m_fontSize = nullptr;
    ui::widgets::RichTextField *m_target = nullptr;
};

} // namespace purchasing
