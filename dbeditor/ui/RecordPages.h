#pragma once

class QWidget;

namespace dbeditor {

class TablePage;

// The four table pages of the main window, each built from its own tables of controls.
TablePage* makePlayerPage(QWidget* parent);
TablePage* makeTeamPage(QWidget* parent);
TablePage* makeManagerPage(QWidget* parent);
TablePage* makeHistoryPage(QWidget* parent);

} // namespace dbeditor
