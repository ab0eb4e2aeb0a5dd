#pragma once
#include <QDialog>

namespace enhanced {

/// "About": the program's name and version, and "Ok".
class TAboutBox final : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

} // namespace enhanced
