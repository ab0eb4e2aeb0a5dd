/*
 * Lets the user edit one manager through a ManagerEditor, which holds the state between the
 * savegame and the controls. prepare loads a manager into that state and then into the controls;
 * confirm goes the other way, asks the editor to store, and shows the state again. After a load or
 * a successful store the state is handed to markShown, so it has to match what the controls show
 * at that moment.
 */
#include "savegame/ui/ManagerEditorWindow.h"

#include "savegame/ui/EditorKit.h"
#include "savegame/ui/FormKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace savegame {

namespace {
QComboBox* dropDown(const char* name, QWidget* parent, const char* spoken = nullptr) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setMaxVisibleItems(20);
    combo->setMinimumWidth(240);
    if (spoken) combo->setAccessibleName(QString::fromUtf8(spoken));
    return combo;
}
} // namespace

ManagerEditorWindow::ManagerEditorWindow(Savegame& savegame, platform::MessageService& messages,
                                         QWidget* parent)
    : EditorDialog(messages, "manager", parent), editor_(savegame, messages) {
    setObjectName("Tfrm_M_Edit");
    setWindowTitle("Manager Editor");

    title_ = titleLabel(QString(), this, 1.3);
    title_->setObjectName("lbl_Manager");
    // titleLabel centres its text; this window wants it at the left, above the captions.
    title_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    eb_name1_ = textBox("eb_name1", this);
    eb_name2_ = textBox("eb_name2", this);
    cbx_nation_ = dropDown("cbx_nation", this);
    cb_Team1_ = checkBox("cb_Team1", "Managing club", this);
    // The two team lists have a check box in place of a label, so they get a spoken name of their
    // own; the nationality list gets its name from labelFor.
    cbx_Team1_ = dropDown("cbx_Team1", this, "Club managed");
    cb_Team2_ = checkBox("cb_Team2", "Managing country", this);
    cbx_Team2_ = dropDown("cbx_Team2", this, "Country managed");
    se_Years_ = numberBox(ManagerEditor::boxes(), "se_Years", this);
    se_Reputation_ = numberBox(ManagerEditor::boxes(), "se_Reputation", this);
    bt_confirm_ = button("bt_confirm", "&Confirm", this);
    auto* close = button("bt_Close", "Close", this);

    auto* grid = new QGridLayout;
    grid->addWidget(labelFor("First name", eb_name1_, this), 0, 0);
    grid->addWidget(eb_name1_, 0, 1);
    grid->addWidget(labelFor("Last name", eb_name2_, this), 1, 0);
    grid->addWidget(eb_name2_, 1, 1);
    grid->addWidget(labelFor("Nationality", cbx_nation_, this), 2, 0);
    grid->addWidget(cbx_nation_, 2, 1);
    grid->addWidget(cb_Team1_, 3, 0);
    grid->addWidget(cbx_Team1_, 3, 1);
    grid->addWidget(cb_Team2_, 4, 0);
    grid->addWidget(cbx_Team2_, 4, 1);
    grid->addWidget(labelFor("Years as manager", se_Years_, this), 5, 0);
    grid->addWidget(se_Years_, 5, 1, Qt::AlignLeft);
    grid->addWidget(labelFor("Reputation", se_Reputation_, this), 6, 0);
    grid->addWidget(se_Reputation_, 6, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_confirm_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);

    // A team can be chosen only while its box is ticked.
    connect(cb_Team1_, &QCheckBox::toggled, cbx_Team1_, &QComboBox::setEnabled);
    connect(cb_Team2_, &QCheckBox::toggled, cbx_Team2_, &QComboBox::setEnabled);
    connect(bt_confirm_, &QPushButton::clicked, this, &ManagerEditorWindow::confirm);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

ManagerEditorWindow::~ManagerEditorWindow() = default;

// Leaves the window as it was when the number is negative or the editor does not accept it. The
// sign is tested before the cast, which would turn -1 into a huge unsigned number.
void ManagerEditorWindow::prepare(int number) {
    if (number < 0 || !editor_.show(static_cast<unsigned>(number))) return;
    // The lists are filled before showState: refilling drops the old selection and leaves a list
    // on its first entry, so a choice shown earlier would be lost.
    fillChoiceLists();
    showState(this, editor_);
    // toggled fires only when a tick changes. A box that was clear and stays clear sends nothing,
    // and its list would remain enabled without these two calls.
    cbx_Team1_->setEnabled(cb_Team1_->isChecked());
    cbx_Team2_->setEnabled(cb_Team2_->isChecked());
    title_->setText(eb_name1_->text() + " " + eb_name2_->text());
    eb_name1_->setFocus();
    markShown(editor_.state());
}

// Each list keeps the order of the editor's choices, so row 0 stands for the first choice. The
// names are read as UTF-8 and do not pass through fromGame.
void ManagerEditorWindow::fillChoiceLists() {
    auto fill = [](QComboBox* combo, const std::vector<TeamChoice>& choices) {
        QStringList names;
        for (const TeamChoice& c : choices)
            names << QString::fromStdString(c.name);
        combo->clear();
        combo->addItems(names);
    };
    fill(cbx_nation_, editor_.nations());
    fill(cbx_Team1_, editor_.clubs());
    fill(cbx_Team2_, editor_.countries());
}

bool ManagerEditorWindow::confirm() {
    readState(this, editor_.state());
    const bool stored = editor_.confirm();
    // Runs after a refusal as well, so the controls show the state as the editor left it.
    showState(this, editor_);
    // Only a stored state counts as shown and is announced; after a refusal the title also keeps
    // the old name.
    if (stored) {
        markShown(editor_.state());
        title_->setText(eb_name1_->text() + " " + eb_name2_->text());
        emit confirmed();
    }
    return stored;
}

} // namespace savegame
