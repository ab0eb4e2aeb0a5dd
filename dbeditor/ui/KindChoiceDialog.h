#pragma once
#include "dbeditor/core/LoadedKinds.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;

namespace dbeditor {

/// The load and save dialogs: a heading, one check box per kind of data, OK and Cancel.
class KindChoiceDialog : public QDialog {
    Q_OBJECT
  public:
    struct Texts {
        const char* objectName;
        const char* caption;
        const char* heading;
        std::array<const char*, 4> boxes;
    };
    KindChoiceDialog(const Texts& texts, QWidget* parent);

    /// The boxes in the order players, teams, managers, histories.
    QCheckBox* box(int i) const { return boxes_[static_cast<std::size_t>(i)]; }
    QPushButton* okButton() const { return ok_; }
    /// The kinds whose box is both checked and enabled.
    LoadedKinds chosen() const;
    LoadedKinds checked() const;

  protected:
    void setBoxes(const LoadedKinds& enabled);

  private:
    std::array<QCheckBox*, 4> boxes_{};
    QPushButton* ok_;
};

} // namespace dbeditor
