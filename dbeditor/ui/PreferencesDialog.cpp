/*
 * Lets the user edit a private copy of the editor's preferences in a modal dialog of fixed size.
 * Each time the dialog is shown, load() takes a fresh copy from the DataEditor and fills the
 * widgets from it. The path buttons then change the copy and redraw the combo box, while the texts
 * and the check box stay in their widgets until OK. ok() gathers them into the copy and hands it
 * to the DataEditor, whose answer decides whether the dialog closes. Cancel needs no undoing, as
 * nothing but the copy was touched.
 */
#include "PreferencesDialog.h"

#include "AddFolderDialog.h"
#include "dbeditor/core/DataEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dbeditor {
namespace {

struct Term {
    const char* box;
    const char* label;
};
// Row i describes boxes_[i], which in turn edits prefs_.boxes[i], so the order here must match the
// order of the stored replacements. The constructor reads one row for each of the six boxes; a
// shorter table would be read past its end.
constexpr Term kTerms[] = {
    {"EuropeBox", "Europe:"},
    {"AfricaBox", "Africa:"},
    {"AsiaBox", "Asia:"},
    {"OceaniaBox", "Oceania:"},
    {"SouthAmericaBox", "South America:"},
    {"ConcacafBox", "CONCACAF:"},
};

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

// The editor, the message service and the folder dialog are held by reference and must outlive
// this dialog. The widgets start without values: load() fills them when the dialog is shown.
PreferencesDialog::PreferencesDialog(DataEditor& editor, platform::MessageService& messages,
                                     AddFolderDialog& addPath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), editor_(editor), messages_(messages),
      addPathForm_(addPath), prefs_(editor.preferences()) {
    setObjectName("TPreferencesForm");
    setWindowTitle(tr("TQ2ED Preferences"));
    setModal(true);

    auto* languages = new QGroupBox(tr("Language replacements"), this);
    auto* explain = new QLabel(tr("Type the correct replacements for the following terms for the language of "
                                  "TQ2 you are currently editing:"),
                               languages);
    explain->setWordWrap(true);
    auto* terms = new QFormLayout;
    terms->setLabelAlignment(Qt::AlignLeft);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i] = new QLineEdit(languages);
        boxes_[i]->setObjectName(kTerms[i].box);
        // The limit applies to setText() as well as to typing, so load() cannot put more than 35
        // characters into a box either.
        boxes_[i]->setMaxLength(35);
        terms->addRow(tr(kTerms[i].label), boxes_[i]);
    }
    auto* languagesLayout = new QVBoxLayout(languages);
    languagesLayout->addWidget(explain);
    languagesLayout->addLayout(terms);

    auto* paths = new QGroupBox(tr("PathList:"), this);
    pathList_ = new QComboBox(paths);
    pathList_->setObjectName("PathList");
    pathList_->setMinimumWidth(300);
    QPushButton* add = button(paths, "PathAdd", tr("&Add"));
    QPushButton* del = button(paths, "DeletePath", tr("&Delete"));
    QPushButton* def = button(paths, "ListDefault", tr("&Set as default"));
    QPushButton* clear = button(paths, "ClearList", tr("&Clear list"));
    auto* pathButtons = new QHBoxLayout;
    for (QPushButton* b : {add, del, def, clear})
        pathButtons->addWidget(b);
    pathButtons->addStretch(1);
    auto* pathsLayout = new QVBoxLayout(paths);
    pathsLayout->addWidget(pathList_);
    pathsLayout->addLayout(pathButtons);

    askBox_ = new QCheckBox(tr("As&k before dropping changes that were not applied"), this);
    askBox_->setObjectName("AskBeforeDropBox");
    askBox_->setToolTip(
        tr("When a record page holds changes that were not applied and another entry, another "
           "page or another folder is chosen, or TQ2ED closes, ask whether to apply them"));

    QPushButton* okButton = button(this, "OKButton", tr("&OK"));
    // Enter in one of the line edits acts as OK.
    okButton->setDefault(true);
    QPushButton* cancelButton = button(this, "CancelButton", tr("&Cancel"));
    QPushButton* defaultButton = button(this, "DefaultButton", tr("&Defaults"));
    // The Tab order of the screen: the box under the path list, then "&Defaults", left of "&OK".
    setTabOrder(clear, askBox_);
    setTabOrder(askBox_, defaultButton);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(defaultButton);
    bottom->addStretch(1);
    bottom->addWidget(okButton);
    bottom->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(languages);
    layout->addWidget(paths);
    layout->addWidget(askBox_);
    layout->addLayout(bottom);
    // The window follows the layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(add, &QPushButton::clicked, this, &PreferencesDialog::addPath);
    connect(del, &QPushButton::clicked, this, &PreferencesDialog::deletePath);
    connect(def, &QPushButton::clicked, this, &PreferencesDialog::setDefault);
    connect(clear, &QPushButton::clicked, this, &PreferencesDialog::clearList);
    connect(defaultButton, &QPushButton::clicked, this, &PreferencesDialog::fillDefaults);
    // OK goes through ok() and not straight to accept(), because the editor may turn the settings
    // down.
    connect(okButton, &QPushButton::clicked, this, &PreferencesDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Loading comes before the base class call, so a dialog that was cancelled and is shown again
// starts from the editor's settings and not from the abandoned edits.
void PreferencesDialog::showEvent(QShowEvent* event) {
    load();
    QDialog::showEvent(event);
}

void PreferencesDialog::load() {
    prefs_ = editor_.preferences();
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(QString::fromStdString(prefs_.boxes[i]));
    askBox_->setChecked(prefs_.askBeforeDropping);
    showPaths();
}

// Rebuilds the combo box from the copy. Adding the first item to an empty combo box selects it, so
// the stored selection has to be set last. An index of -1 leaves nothing selected.
void PreferencesDialog::showPaths() {
    pathList_->clear();
    for (const std::string& path : prefs_.paths.items())
        pathList_->addItem(QString::fromStdString(path));
    pathList_->setCurrentIndex(prefs_.selected);
}

void PreferencesDialog::addPath() {
    // Browsing may change the current directory, where the settings file lives.
    const QString current = QDir::currentPath();
    const bool chosen = addPathForm_.exec() == QDialog::Accepted;
    QDir::setCurrent(current);
    // Cancel and an empty folder name both leave the list as it was.
    if (!chosen || addPathForm_.chosenFolder().isEmpty()) return;
    // The combo box does not report a new choice to prefs_, so its index is read back before an
    // operation that depends on the selection. Without this, prefs_ would work with the choice of
    // an earlier step.
    prefs_.selected = pathList_->currentIndex();
    prefs_.addPath(QDir::toNativeSeparators(addPathForm_.chosenFolder()).toStdString());
    showPaths();
}

// With an empty list currentIndex() is -1, and that is the value deleteSelected() then finds in
// prefs_.selected.
void PreferencesDialog::deletePath() {
    prefs_.selected = pathList_->currentIndex();
    prefs_.deleteSelected();
    showPaths();
}

void PreferencesDialog::setDefault() {
    prefs_.selected = pathList_->currentIndex();
    prefs_.setSelectedAsDefault();
}

// The message service goes along so that the core can talk to the user. The combo box is redrawn
// from whatever the copy holds afterwards.
void PreferencesDialog::clearList() {
    prefs_.clearList(messages_);
    showPaths();
}

// Puts back the six texts on screen, and nothing is stored before OK. The check box and the path
// selection keep what they show, and since ok() reads both from the widgets, those are the values
// OK hands over.
void PreferencesDialog::fillDefaults() {
    prefs_.setDefaults();
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(QString::fromStdString(prefs_.boxes[i]));
}

void PreferencesDialog::ok() {
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        prefs_.boxes[i] = boxes_[i]->text().toStdString();
    prefs_.selected = pathList_->currentIndex();
    prefs_.askBeforeDropping = askBox_->isChecked();
    // If the editor refuses, the dialog stays open with the user's entries still in place.
    if (editor_.acceptPreferences(prefs_)) accept();
}

} // namespace dbeditor
