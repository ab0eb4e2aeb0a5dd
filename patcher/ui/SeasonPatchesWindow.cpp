/*
 * Turns each entry of kFixedPatches into a clickable caption whose click writes that patch into
 * the game at once, with no separate save. After a successful write the same change goes into both
 * ExeData copies of the session, and dataPatched tells open forms to refresh. Done returns to the
 * menu.
 */
#include "patcher/ui/SeasonPatchesWindow.h"

#include "patcher/core/FixedPatches.h"
#include "patcher/ui/ClickLabel.h"
#include "patcher/ui/FormKit.h"
#include "platform/qt/TabOrder.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace patcher {

SeasonPatchesWindow::SeasonPatchesWindow(Session& session, QWidget* menu)
    : QWidget(menu, Qt::Window), session_(session), menu_(menu), Command5_(new QPushButton("Done", this)) {
    setObjectName("Patchfrm");
    setWindowTitle("Season 98/99 Changes");
    Command5_->setObjectName("Command5");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel("Season 98/99 Changes", this));
    layout->addSpacing(10);
    for (std::size_t i = 0; i < kFixedPatches.size(); ++i) {
        const FixedPatch& patch = kFixedPatches[i];
        auto* label = menuLabel(std::string(patch.control).c_str(), QString::fromUtf8(patch.caption), this);
        layout->addWidget(label);
        // The index is captured by value because the loop has ended when a click comes. A failed
        // write returns before the copies or the signal are touched.
        connect(label, &ClickLabel::clicked, this, [this, i] {
            if (!applyFixedPatch(session_.game, i, session_.messages, session_.backups, &session_.read))
                return;
            // The file and ExeData say the same again: a later save keeps the patch.
            takeFixedPatch(i, session_.data);
            // Exit compares data with saved, so a patch taken into data alone would look like an
            // unsaved edit.
            takeFixedPatch(i, session_.saved);
            emit dataPatched();
        });
    }
    layout->addSpacing(10);
    layout->addWidget(Command5_, 0, Qt::AlignHCenter);
    // last() needs a non-empty list, so this must come after the loop has made the labels.
    platform::placeInTabOrderAfter(Command5_, findChildren<ClickLabel*>().last()); // last, as on the screen
    layout->setContentsMargins(24, 16, 24, 16);
    connect(Command5_, &QPushButton::clicked, this, [this] { closeTo(this, menu_); });
}

void SeasonPatchesWindow::open() {
    showBeside(this, menu_);
}

} // namespace patcher
