#pragma once
#include <QDialog>

namespace enhanced {

/// "About": the program's name and version, and "Ok".
class AboutDialog final : public QDialog {
    Q_OBJECT
  public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace enhanced
