#pragma once
// "Save or load data": ExeData to the executable, to a text file, or from one.
#include "patcher/ui/Session.h"

#include <QWidget>

class QPushButton;

namespace patcher {

class ClickLabel;

class Savegamefrm : public QWidget {
    Q_OBJECT
  public:
    Savegamefrm(Session& session, QWidget* menu);
    void open();

  private:
    Session& session_;
    QWidget* menu_;
    ClickLabel* Label2_;
    ClickLabel* Label4_;
    ClickLabel* Label3_;
    QPushButton* Command2_;
};

} // namespace patcher
