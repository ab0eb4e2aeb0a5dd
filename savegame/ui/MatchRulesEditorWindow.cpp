/*
 * Lets the user edit the limits and bonuses of one match type, with a RulesEditor holding the
 * state between the savegame and the boxes. prepare must load a match type before there is
 * anything to confirm; confirm then reads the boxes, asks the editor to store and shows the
 * resulting state. Listeners hear of a change only when it was stored.
 */
#include "savegame/ui/MatchRulesEditorWindow.h"

#include "savegame/ui/EditorKit.h"
#include "savegame/ui/FormKit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace savegame {

MatchRulesEditorWindow::MatchRulesEditorWindow(Savegame& savegame, platform::MessageService& messages,
                                               QWidget* parent)
    : EditorDialog(messages, "match type", parent), editor_(savegame, messages), savegame_(savegame) {
    setObjectName("Tfrm_R_Edit");
    setWindowTitle("Match Rules Editor");
    title_ = titleLabel(QString(), this, 1.3);
    title_->setObjectName("lbl_Rule");
    title_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // One table of ranges serves both groups; the lists below add only the place and caption of
    // each box.
    const auto ranges = RulesEditor::boxes();
    auto* rules = new QGroupBox("Rules", this);
    rules->setObjectName("gb_Rules");
    auto* rulesGrid = new QGridLayout(rules);
    static constexpr BoxPlace limits[] = {
        {"se1", "Subs that may be named"},
        {"se2", "Subs that may be used"},
        {"se3", "Foreigners that may be named"},
        {"se4", "Foreigners that may be used"},
    };
    addNumberRows(rules, rulesGrid, 0, 0, ranges, limits);
    // Column 2 takes the spare width, so that the columns before it stay together at the left.
    rulesGrid->setColumnStretch(2, 1);

    auto* bonus = new QGroupBox("Bonus", this);
    bonus->setObjectName("gb_Bonus");
    auto* bonusGrid = new QGridLayout(bonus);
    static constexpr BoxPlace bonuses[] = {
        {"se5", "Qualifying for next round"},
        {"se6", "Winning a match"},
        {"se7", "Ending in position"},
        {"se8", "Winning the cup"},
    };
    addNumberRows(bonus, bonusGrid, 0, 0, ranges, bonuses);
    bonusGrid->setColumnStretch(2, 1);

    auto* confirmButton = button("bt_Confirm", "&Confirm", this);
    auto* close = button("bt_Close", "Close", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(confirmButton);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(rules);
    layout->addWidget(bonus);
    layout->addStretch();
    layout->addLayout(buttons);
    connect(confirmButton, &QPushButton::clicked, this, &MatchRulesEditorWindow::confirm);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

MatchRulesEditorWindow::~MatchRulesEditorWindow() = default;

void MatchRulesEditorWindow::prepare(int number) {
    // A negative number is turned away before the cast to unsigned, and a refused one leaves the
    // previous match type on display.
    if (number < 0 || !editor_.show(static_cast<unsigned>(number))) return;
    showState(this, editor_);
    // Comes after show, which makes current() the new match type. The text is in the game's own
    // code page, hence fromGame.
    title_->setText(fromGame(savegame_.rules()[editor_.current()].displayText()));
    // The box is looked up by object name, so the first entry of the limits must go on being
    // called "se1".
    findChild<QWidget*>("se1")->setFocus();
    markShown(editor_.state());
}

bool MatchRulesEditorWindow::confirm() {
    readState(this, editor_.state());
    const bool stored = editor_.confirm();
    // Shows the state again even when nothing was stored, so that boxes and editor agree;
    // markShown is kept for the stored case.
    showState(this, editor_);
    if (stored) {
        markShown(editor_.state());
        emit confirmed();
    }
    return stored;
}

} // namespace savegame
