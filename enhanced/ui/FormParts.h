#pragma once
// What the enhanced editor's forms share: the UTF-8 edge of the core's texts, boxes that limit typing but
// show a longer text whole, the labelled boxes of a record editor built from the core's box tables, and the
// copy of a page's texts to and from its widgets.
#include "enhanced/core/RecordForm.h"

#include <QLineEdit>
#include <QString>

#include <span>
#include <string>

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace enhanced {

inline QString qs(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
inline std::string ss(const QString& text) {
    return text.toStdString();
}

/// An edit box that lets the user type at most its field's characters, while a longer text the program puts
/// there is shown and kept whole (cutting it would change the file on the next save).
class TextBox final : public QLineEdit {
    Q_OBJECT
  public:
    TextBox(int maxChars, QWidget* parent);
    /// Shows `text`; the user may then type up to its length or the box's own limit, whichever is more.
    void setShownText(const QString& text);
    int typingLimit() const { return limit_; }

  private:
    int maxChars_;
    int limit_;
};

/// Adds the label and box of `box` to `grid` at `row`, label in `column` and box in the next; returns the
/// box. Tick boxes take both cells. The label is the box's buddy, so that it names the box for screen
/// readers.
QWidget* addBox(QGridLayout* grid, int row, int column, const BoxSpec& box, QWidget* parent);

/// A group box holding the boxes `controls` of `form`, in one column (or `columns` columns, filled row by
/// row).
QGroupBox* boxGroup(const QString& title, const RecordForm& form, std::initializer_list<const char*> controls,
                    QWidget* parent, int columns = 1);

/// Gives the caption columns of groups stacked one above the other the same width, so that their boxes line
/// up.
void alignCaptions(std::initializer_list<QGroupBox*> groups);

/// The texts of `form`'s boxes as `window`'s widgets show them.
PageState readPage(const QWidget* window, const RecordForm& form);
/// Puts the texts into `window`'s widgets named in `page`.
void writePage(QWidget* window, const PageState& page);

/// Centres a window on its screen.
void centreOnScreen(QWidget* window);

} // namespace enhanced
