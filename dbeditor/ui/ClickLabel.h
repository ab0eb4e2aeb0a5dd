#pragma once
#include "platform/qt/ClickableLabel.h"

namespace dbeditor {

/// A field label; a click on it starts the change-all of its caption at the time of the click (or of the
/// label whose action it shares). Labels given an empty click caption do nothing.
class ClickLabel final : public platform::ClickableLabel {
    Q_OBJECT
  public:
    /// A null clickAs passes the label's own caption.
    ClickLabel(const QString& text, QString clickAs, QWidget* parent = nullptr);
    QString clickCaption() const { return clickAs_.isNull() ? text() : clickAs_; }

  signals:
    void captionClicked(const QString& caption);

  private:
    QString clickAs_;
};

} // namespace dbeditor
