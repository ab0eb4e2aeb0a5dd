#pragma once
#include "dbeditor/core/PlayerWizard.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class QTabWidget;

namespace dbeditor {

/// The player creation wizard "Player Creation Wizard": a description, weaknesses, strengths and experience
/// options; "&Create new player" is wired by the window, which closes the dialog once a player was created.
class PlayerWizardDialog final : public QDialog {
    Q_OBJECT
  public:
    explicit PlayerWizardDialog(QWidget* parent = nullptr);

    /// Before every show: the first description selected and the descriptions tab shown; the check boxes keep
    /// their state.
    void prepare();
    /// What the user chose: the description's position and the objectNames of the checked boxes.
    WizardChoices choices() const;

    QTabWidget* pages() const { return pages_; }
    QListWidget* descriptions() const { return descriptions_; }
    QPushButton* createButton() const { return createButton_; }

  private:
    QWidget* makeOptions(const std::vector<WizardOption>& options, const char* name, int columns);

    QTabWidget* pages_;
    QListWidget* descriptions_;
    QPushButton* createButton_;
    QPushButton* cancelButton_;
};

} // namespace dbeditor
