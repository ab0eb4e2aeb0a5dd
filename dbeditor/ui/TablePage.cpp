#include "TablePage.h"

#include "ClickLabel.h"
#include "DropDownCombo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dbeditor {

TablePage::TablePage(Page table, const char* name, QWidget* recordSide, QTabWidget* frame,
                     const char* groupName, const char* listName, QWidget* parent)
    : QWidget(parent), table_(table), recordSide_(recordSide), frame_(frame) {
    setObjectName(QString::fromLatin1(name));
    recordSide_->setParent(this); // before the list in the Tab order, as on the screen
    group_ = new QGroupBox(tr("Pick from list:"), this);
    group_->setObjectName(QString::fromLatin1(groupName));
    list_ = new QListView(group_);
    list_->setObjectName(QString::fromLatin1(listName));
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* groupLayout = new QVBoxLayout(group_);
    groupLayout->setContentsMargins(6, 6, 6, 6);
    groupLayout->addWidget(list_);
    // Wide enough for a 35-character name; the splitter lets the user give it more room.
    const int nameWidth = list_->fontMetrics().horizontalAdvance(QString(35, QLatin1Char('n')));
    group_->setMinimumWidth(nameWidth + 40);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->setObjectName(QString::fromLatin1(name) + "Splitter");
    split->setChildrenCollapsible(false);
    split->addWidget(recordSide_);
    split->addWidget(group_);
    // The record side's controls have fixed widths: room to spare goes to the list.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({recordSide_->sizeHint().width(), nameWidth + 40});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(split);

    for (ClickLabel* label : findChildren<ClickLabel*>())
        connect(label, &ClickLabel::captionClicked, this,
                [this](const QString& caption) { emit labelClicked(table_, caption); });
}

QWidget* TablePage::firstControl() const {
    if (firstControlName_) return findChild<QWidget*>(QString::fromLatin1(firstControlName_));
    QWidget* sub = frame_ ? frame_->currentWidget() : recordSide_;
    // The first control in tab order on the current sub-page.
    for (QWidget* w = sub->nextInFocusChain(); w && w != sub; w = w->nextInFocusChain()) {
        if (!sub->isAncestorOf(w) || qobject_cast<DropDownCombo*>(w))
            continue; // typing starts in the name, not its language
        if (w->focusPolicy() & Qt::TabFocus && w->isEnabled() && w->isVisibleTo(sub)) return w;
    }
    return nullptr;
}

QTabWidget* TablePage::makeSubPages(const char* frameName, std::span<const SubPageSpec> subs) {
    auto* frame = new QTabWidget;
    frame->setObjectName(QString::fromLatin1(frameName));
    for (const SubPageSpec& sub : subs) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(sub.name));
        buildPage(page, sub.page);
        frame->addTab(page, QString::fromUtf8(sub.caption));
    }
    return frame;
}

} // namespace dbeditor
