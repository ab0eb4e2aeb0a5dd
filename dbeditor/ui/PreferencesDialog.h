#pragma once
#include "dbeditor/core/Preferences.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace dbeditor {

class DataEditor;
class AddFolderDialog;

/// "TQ2ED Preferences": the six language replacements, the path list and whether to ask before an edit that
/// was not applied is dropped. Works on a copy of the settings that OK installs.
class PreferencesDialog final : public QDialog {
    Q_OBJECT
  public:
    PreferencesDialog(DataEditor& editor, platform::MessageService& messages, AddFolderDialog& addPath,
                      QWidget* parent = nullptr);

    /// Takes a fresh copy of the settings (the dialog's show event).
    void load();
    QComboBox* pathList() const { return pathList_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void addPath();
    void deletePath();
    void setDefault();
    void clearList();
    void fillDefaults();
    void ok();
    void showPaths();

    DataEditor& editor_;
    platform::MessageService& messages_;
    AddFolderDialog& addPathForm_;
    Preferences prefs_;
    std::array<QLineEdit*, 6> boxes_{};
    QComboBox* pathList_;
    QCheckBox* askBox_;
};

} // namespace dbeditor
