#pragma once
// "Save or load data": ExeData to the executable, to a text file, or from one.
#include "patcher/ui/Session.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace patcher {

class ClickLabel;

class SaveOrLoadWindow : public QWidget {
    Q_OBJECT
  public:
    /// Asks for the text file to write (`saving`) or to read; an empty answer is Cancel.
    using FileChooser = std::function<QString(QWidget* parent, bool saving)>;

    SaveOrLoadWindow(Session& session, QWidget* menu);
    void open();
    /// The platform's file dialog by default; tests answer in its place.
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

  signals:
    /// An import replaced ExeData: open forms show the new values.
    void dataReplaced();

  private:
    void saveToText();
    void loadFromText();

    Session& session_;
    QWidget* menu_;
    ClickLabel* Label2_;
    ClickLabel* Label4_;
    ClickLabel* Label3_;
    QPushButton* Command2_;
    FileChooser chooseFile_;
};

} // namespace patcher
