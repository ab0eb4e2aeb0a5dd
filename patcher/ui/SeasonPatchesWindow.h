#pragma once
// "Season 98/99 Changes": fixed patches written straight into the executable.
#include "patcher/ui/Session.h"

#include <QWidget>

class QPushButton;

namespace patcher {

class SeasonPatchesWindow : public QWidget {
    Q_OBJECT
  public:
    SeasonPatchesWindow(Session& session, QWidget* menu);
    void open();

  signals:
    /// A patch changed values of ExeData (the cup winners): open forms show them.
    void dataPatched();

  private:
    Session& session_;
    QWidget* menu_;
    QPushButton* Command5_;
};

} // namespace patcher
