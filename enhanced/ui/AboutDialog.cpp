/*
 * Builds the modal About box: a framed panel with the icon and the program's lines, a list of
 * keyboard shortcuts below it, and a button that accepts the dialog. The list is generated as HTML
 * from the shortcut constants, so a key changed there shows here as well. The widgets hang below
 * the dialog in Qt's parent tree and are deleted with it.
 */
#include "enhanced/ui/AboutDialog.h"

#include "enhanced/ui/Shortcuts.h"

#include <QApplication>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace enhanced {

namespace {

// Scales the font the label starts with instead of setting a fixed size, so the lines keep their
// proportions when the application font changes.
QLabel* line(const char* name, const QString& text, qreal scale, bool bold, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setPointSizeF(f.pointSizeF() * scale);
    f.setBold(bold);
    label->setFont(f);
    return label;
}

// Reads the key in Qt's portable notation and writes it in the platform's own. Both texts are
// escaped, since a key such as < or & would otherwise be taken as markup.
QString row(const Shortcut& s) {
    return "<tr><td><b>" +
           QKeySequence(s.keys, QKeySequence::PortableText)
               .toString(QKeySequence::NativeText)
               .toHtmlEscaped() +
           "</b>&nbsp;&nbsp;</td><td>" + QString(s.does).toHtmlEscaped() + "</td></tr>";
}

/// The keys of the program, as the editors' buttons and the main window take them.
QString shortcutTable() {
    const EditorShortcuts& k = kEditorShortcuts;
    QString html = "<p>Keys in the player, team and manager editors:</p><table>";
    // The editor keys are separate members, so a new one has to be named here to be listed; its
    // place here is its place in the table.
    for (const Shortcut& s : {k.save, k.first, k.previous, k.next, k.last, k.search, k.searchNext})
        html += row(s);
    html += "</table><p>Elsewhere:</p><table>";
    for (const Shortcut& s : kOtherShortcuts)
        html += row(s);
    return html + "</table>";
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle("About");
    setModal(true);
    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* icon = new QLabel(panel);
    icon->setObjectName("ProgramIcon");
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    icon->setAlignment(Qt::AlignCenter);
    auto* inside = new QVBoxLayout(panel);
    inside->addWidget(icon);
    inside->addWidget(line("ProductName", "Tactora  2", 1.6, true, panel));
    inside->addWidget(line("Version", "Enhanced 97/98", 1.2, true, panel));
    inside->addSpacing(8);
    inside->addWidget(line("Copyright", "Data Editor for Windows 95", 1.0, false, panel));
    inside->addWidget(line("Comments", "Version 2.00", 1.0, false, panel));
    inside->setContentsMargins(28, 16, 28, 16);

    auto* keys = new QLabel(shortcutTable(), this);
    keys->setObjectName("Shortcuts");
    // Set outright, so that Qt does not have to guess from the text whether it is markup.
    keys->setTextFormat(Qt::RichText);

    auto* ok = new QPushButton("Ok", this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(keys);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->setContentsMargins(12, 12, 12, 12);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace enhanced
