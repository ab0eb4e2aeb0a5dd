#pragma once
#include <QWidget>

class QComboBox;
class QPushButton;

namespace dbeditor {

/// The start page "TQ2ED": the folder chooser and the open and preferences buttons.
class StartPage final : public QWidget {
    Q_OBJECT
  public:
    explicit StartPage(QWidget* parent = nullptr);
    QComboBox* pathList() const { return pathList_; }
    QPushButton* openButton() const { return openButton_; }
    QPushButton* preferencesButton() const { return preferencesButton_; }

  private:
    QComboBox* pathList_;
    QPushButton* openButton_;
    QPushButton* preferencesButton_;
};

} // namespace dbeditor
