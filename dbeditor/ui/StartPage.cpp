/*
 * Builds the start page with its title, version, path chooser and two buttons. Nothing is
 * connected or filled in here: the owner reaches the combo box and the buttons through the
 * accessors and does both.
 */
#include "StartPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dbeditor {

StartPage::StartPage(QWidget* parent) : QWidget(parent) {
    setObjectName("StartPage");
    auto* title = new QLabel(tr("The Tactora 2 Data Editor"), this);
    title->setObjectName("TitleLabel");
    QFont titleFont = title->font();
    // Twice the size the label already has, so 9 points become 18 and the title follows the user's
    // font.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.0);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);

    auto* version = new QLabel(tr("version 3.20b5"), this);
    version->setObjectName("VersionLabel");
    version->setAlignment(Qt::AlignCenter);

    auto* choose = new QLabel(tr("Choose path to edit (containing *.db1 and plhist.bin):"), this);
    pathList_ = new QComboBox(this);
    pathList_->setObjectName("PathList");
    pathList_->setMinimumWidth(360);
    // Keeps the width independent of the longest entry, so a long path does not widen the page.
    pathList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    choose->setBuddy(pathList_);

    openButton_ = new QPushButton(tr("Op&en"), this);
    openButton_->setObjectName("OpenButton");
    openButton_->setDefault(true);
    preferencesButton_ = new QPushButton(tr("P&references"), this);
    preferencesButton_->setObjectName("PreferencesButton");

    auto* chooser = new QGridLayout;
    chooser->setHorizontalSpacing(8);
    chooser->setVerticalSpacing(6);
    chooser->addWidget(choose, 0, 0, 1, 3);
    chooser->addWidget(pathList_, 1, 0);
    chooser->addWidget(openButton_, 1, 1);
    chooser->addWidget(preferencesButton_, 1, 2);
    chooser->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 24, 40, 24);
    // The stretches share the spare height 2:1:3. Of 60 spare pixels, 20 go above the title, 10
    // between version and chooser, and 30 below.
    layout->addStretch(2);
    layout->addWidget(title);
    layout->addWidget(version);
    layout->addStretch(1);
    layout->addLayout(chooser);
    layout->addStretch(3);
}

} // namespace dbeditor
